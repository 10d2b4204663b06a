\entry {b}{2}{b}
