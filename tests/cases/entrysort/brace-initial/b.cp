\entry {apple}{2}{apple}
\entry {{\tt x}y}{1}{\code{x}y}
