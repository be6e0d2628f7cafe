#pragma once

namespace engine {

// Large blocks (decoded pictures, their textures in a software GL driver,
// pixel buffers) are mapped on their own and given back to the system when
// freed. glibc's default raises its mapping threshold to the largest block
// freed so far, after which such blocks come from the heap and, freed out of
// order, stay resident as holes: a map scrolled far kept tens of megabytes of
// free heap. A no-op where the C library is not glibc.
void GiveLargeBlocksBackWhenFreed();

// Gives the system the whole pages lying free inside the heap. Freed small
// blocks leave them behind a block still in use, where the heap's own trimming
// (only from its top) cannot reach: a scene left behind kept about 10 MB so.
// Costs a millisecond or two; meant for moments like a scene switch. A no-op
// where the C library is not glibc.
void GiveFreeHeapBack();

}  // namespace engine
