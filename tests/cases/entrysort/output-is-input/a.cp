\entry {a}{1}{a}
