\entry {tree b}{2}{tree}
\entry {solo}{3}{solo}{}
\entry {tree a}{1}{tree}{a}
\entry {solo}{4}{solo}{}
