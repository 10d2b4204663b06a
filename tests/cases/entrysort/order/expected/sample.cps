\initial {#}
\entry {#hash}{2}
\initial {4}
\entry {42}{7}
\initial {A}
\entry {apple}{xii, 4}
\entry {Apple}{1}
\initial {R}
\entry {roman}{ii}
\initial {T}
\primary {tree}
\secondary {branch}{6, 12}
\secondary {leaf}{8}
\initial {Z}
\entry {zebra}{3, 9, 10}
\entry {Zebra}{3}
