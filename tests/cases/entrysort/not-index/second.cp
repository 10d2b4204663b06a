\entry {a}{1}{a}
entry {b}{2}{b}
