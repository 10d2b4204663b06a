\initial {F}
\entry {foobar}{1, 2}
\initial {G}
\entry {G}{3, 1}
