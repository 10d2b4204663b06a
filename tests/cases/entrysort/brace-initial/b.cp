\entry {apple}{2}{apple}
\entry {}{3}{none}
\entry {{\tt x}y}{1}{\code{x}y}
