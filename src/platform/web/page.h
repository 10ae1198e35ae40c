#pragma once

// What the page does for the game: the functions that the module imports. Pointers and lengths are into the
// module's memory; text is UTF-8.

#include <cstdint>

#define ZIMBLORA_FROM_PAGE(name) __attribute__((import_module("zimblora"), import_name(#name)))

namespace zimblora::page {

extern "C" {
// Pictures. The page decodes an encoded image itself, ahead of need where it can.
ZIMBLORA_FROM_PAGE(texture_decode) void DecodeTexture(int id, const void* bytes, int length);
ZIMBLORA_FROM_PAGE(texture_create) void CreateTexture(int id, int width, int height);
// Rows of RGBA bytes with straight alpha, the top row first.
ZIMBLORA_FROM_PAGE(texture_write)
void WriteTexture(int id, int x, int y, int width, int height, const void* rgba);
ZIMBLORA_FROM_PAGE(texture_free) void FreeTexture(int id);
// Clears the canvas, then draws `quadCount` quads of `vertices` into the viewport (pixels from the bottom
// left), in runs of (texture id, quads), texture 0 being plain colour. It is not called for a frame that
// would show what the canvas shows already, which then keeps its picture.
ZIMBLORA_FROM_PAGE(draw)
void Draw(int x, int y, int width, int height, const void* vertices, int quadCount, const std::int32_t* runs,
          int runCount);

ZIMBLORA_FROM_PAGE(open_url) void OpenUrl(const char* url, int length);
// 0 another system, 1 Android, 2 iPhone or iPad.
ZIMBLORA_FROM_PAGE(platform) int Platform();
// Writes the browser's language code, such as "ru", and returns its length.
ZIMBLORA_FROM_PAGE(language) int Language(char* code, int capacity);

// The page answers through zimblora_http_done, never before the next frame.
ZIMBLORA_FROM_PAGE(http_get) void HttpGet(int request, const char* url, int length, int timeLimit);
ZIMBLORA_FROM_PAGE(http_abort) void HttpAbort(int request);

// Whether every file that the scene needs is at hand. While it is not, the page fetches those first.
ZIMBLORA_FROM_PAGE(scene_at_hand) int IsSceneAtHand(const char* scene, int length);
}

}  // namespace zimblora::page
