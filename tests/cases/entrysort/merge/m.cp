\entry {gammb}{1}{G}
\entry {fooc}{2}{foo}
\entry {gamma}{3}{G}
\entry {foobar}{1}{foobar}
