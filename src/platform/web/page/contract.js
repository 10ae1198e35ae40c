// The page's side of its contract with the module, whose whole text is the module's page.h: the numbers that
// both must agree on. The module answers zimblora_contract with its own number, and a module whose number is
// not this one is never started.
export const kContract = 3;
export const kMixRate = 32000;                 // frames a second of the game's sound, two channels
export const kLargestReply = 8 * 1024 * 1024;  // bytes of a web reply at most
