// The tools end on a fatal error; their fuzz targets are linked with
// fatal() wrapped so that such an input ends only its own run.
#ifndef SCRIVEL_TESTS_FUZZ_FATAL_GUARD_H
#define SCRIVEL_TESTS_FUZZ_FATAL_GUARD_H

struct fatal_error {};

#endif
