\entry {a}{1}{a}
\entry {b}{3}{b}
\entry {c}{}{c}
\entry {d}{4}{d}
