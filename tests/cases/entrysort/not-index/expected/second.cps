earlier index
