\entry {zebra}{10}{zebra}
\entry {Zebra}{3}{Zebra}
\entry {zebra}{3}{zebra}
\entry {zebra}{9}{zebra}
\entry {zebra}{3}{zebra}
\entry {42}{7}{42}
\entry {#hash}{2}{#hash}
\entry {apple}{xii}{apple}
\entry {apple}{4}{apple}
\entry {roman}{iv}{roman}
\entry {roman}{ii}{roman}
\entry {tree leaf}{8}{tree}{leaf}
\entry {tree branch}{6}{tree}{branch}
\entry {tree branch}{12}{tree}{branch}
\entry {Apple}{1}{Apple}
