\entry {none}{3}
\initial {{\tt x}}
\entry {\code{x}y}{1}
\initial {A}
\entry {apple}{2}
