#pragma once

// The contract between the module and its page: every function that one calls on the other, each by the one
// name that both sides use, and the numbers that both must agree on. The page's side is page/contract.js.
//
// Whoever changes anything here (a function added, removed or changed, or a number) raises kContract, and the
// same number in page/contract.js: a page from a cache that meets a newer module then says so and stops, in
// place of calling what is not there. A new function goes under "The page's functions" or "The module's
// functions" below; the page's get their JavaScript in page/module.js, and the module's are defined in
// browser.cpp or beside what they serve (zimblora_contract in page.cpp, which every module that a page runs
// takes). Pointers and lengths are into the module's memory; text is UTF-8.

#include <cstdint>

// A function of the page that the module calls, and one of the module that the page calls.
#define ZIMBLORA_FROM_PAGE(name) __attribute__((import_module("zimblora"), import_name(#name))) name
#define ZIMBLORA_TO_PAGE(name) __attribute__((export_name(#name))) name

namespace zimblora::page {

inline constexpr int kContract = 3;
// Frames a second of the sound that zimblora_mix hands, two channels.
inline constexpr int kMixRate = 32000;
// Bytes of a web reply at most; the page stops reading a longer one.
inline constexpr int kLargestReply = 8 << 20;

extern "C" {

// The page's functions.

// Pictures. The page decodes an encoded image itself, ahead of need where it can.
void ZIMBLORA_FROM_PAGE(texture_decode)(int id, const void* bytes, int length);
void ZIMBLORA_FROM_PAGE(texture_create)(int id, int width, int height);
// Rows of RGBA bytes with straight alpha, the top row first.
void ZIMBLORA_FROM_PAGE(texture_write)(int id, int x, int y, int width, int height, const void* rgba);
void ZIMBLORA_FROM_PAGE(texture_free)(int id);
// Clears the canvas, then draws `quadCount` quads of `vertices` into the viewport (pixels from the bottom
// left), in runs of (texture id, quads), texture 0 being plain colour. It is not called for a frame that
// would show what the canvas shows already, which then keeps its picture.
void ZIMBLORA_FROM_PAGE(draw)(int x, int y, int width, int height, const void* vertices, int quadCount,
                              const std::int32_t* runs, int runCount);

void ZIMBLORA_FROM_PAGE(open_url)(const char* url, int length);
// 0 another system, 1 Android, 2 iPhone or iPad.
int ZIMBLORA_FROM_PAGE(platform)();
// Writes the browser's language code, such as "ru", and returns its length.
int ZIMBLORA_FROM_PAGE(language)(char* code, int capacity);

// The page answers through zimblora_http_done, never before the next frame.
void ZIMBLORA_FROM_PAGE(http_get)(int request, const char* url, int length, int timeLimit);
void ZIMBLORA_FROM_PAGE(http_abort)(int request);

// Where the files that the scene reads are: 1 all at hand, 0 on their way (the page fetches them first), 2
// not all to be had, offline or failed.
int ZIMBLORA_FROM_PAGE(scene_at_hand)(const char* scene, int length);
// The player has chosen the scene that the game goes to next: its files come before any others.
void ZIMBLORA_FROM_PAGE(scene_chosen)(const char* scene, int length);

// The module's functions.

// kContract, which the page asks before anything else.
int ZIMBLORA_TO_PAGE(zimblora_contract)();
// For bytes that the page hands in, such as a reply, which the module frees.
void* ZIMBLORA_TO_PAGE(zimblora_alloc)(int bytes);
// `width` and `height` are the canvas's pixels, which fix the game's aspect. 0 if the game did not start.
int ZIMBLORA_TO_PAGE(zimblora_start)(int width, int height);
void ZIMBLORA_TO_PAGE(zimblora_resize)(int width, int height);
// The canvas lost its picture, or a picture was decoded after it was drawn: the next frame is drawn in full.
void ZIMBLORA_TO_PAGE(zimblora_redraw)();
// A step of the game and its drawing. The page asks for at most 60 a second, as some motion counts frames.
void ZIMBLORA_TO_PAGE(zimblora_frame)(double seconds);
// The page has remade its drawing context, and every texture with its size and any decoded picture, but not
// what texture_write put there: the module writes that again, and draws the next frame whatever it shows.
void ZIMBLORA_TO_PAGE(zimblora_restored)();
// `phase`: 0 down, 1 moved, 2 up, 3 taken away by the browser. `x` and `y` are fractions of the canvas from
// its top left corner.
void ZIMBLORA_TO_PAGE(zimblora_touch)(int pointer, int phase, float x, float y);
// 0: the back gesture or button, which is the escape key.
void ZIMBLORA_TO_PAGE(zimblora_key)(int key);
// 1 when the page is hidden, 0 when it shows again.
void ZIMBLORA_TO_PAGE(zimblora_hidden)(int isHidden);
// The next `frames` of sound, left and right in turn, at kMixRate. They stay until the next call.
const float* ZIMBLORA_TO_PAGE(zimblora_mix)(int frames);
// `status` is the reply's HTTP status, 0 when none came in time. A reply longer than kLargestReply comes with
// no bytes and a length of -1. The bytes are the module's to free.
void ZIMBLORA_TO_PAGE(zimblora_http_done)(int request, int status, char* bytes, int length);
}

}  // namespace zimblora::page
