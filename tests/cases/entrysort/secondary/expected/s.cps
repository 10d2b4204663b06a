\initial {S}
\entry {solo}{3, 4}
\initial {T}
\primary {tree}
\secondary {a}{1, 2}
