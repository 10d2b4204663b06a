\entry {bb}{6}
\entry {b}{4}{b}
\entry {aaa}{5}
