\entry {cat}{1}{cat}
