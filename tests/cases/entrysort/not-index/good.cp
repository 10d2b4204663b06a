\entry {good}{1}{good}
