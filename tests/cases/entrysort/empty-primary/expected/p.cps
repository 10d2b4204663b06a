\initial {A}
\entry {}{5}
\initial {B}
\entry {b}{4, 6}
