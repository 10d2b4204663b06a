This is a text file.
\entry {a}{1}{a}
