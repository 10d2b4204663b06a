\foo
bar {x}{1}{x}
\entry {a}{1}{a}
