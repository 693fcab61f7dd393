#pragma once
// Keeping the program's resident memory close to what it uses. The game frees much at a time
// (the parsed art files once they are read, a screen's pictures when the screen is left);
// without help the C library keeps most of it, fragmented, for later.

namespace sb {

// Large blocks (pictures) come straight from the system and go straight back when freed.
// Called once, before anything large is allocated.
void keepLargeBlocksApart();

// Gives the system back the memory freed so far that the C library still holds.
void returnFreedMemory();

}  // namespace sb
