\entry {good}{1}
