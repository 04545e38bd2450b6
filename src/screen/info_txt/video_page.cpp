// The video page the browser draws on. A PC keeps the cells of each text display page in video
// memory at a far address that depends on the video mode and the active page; the browser asks
// the BIOS for both and stores into those cells. Here the console holds the one page that the
// terminal shows, text mode 3, display page 0 (B800h:0000h on a PC), and that page is where the
// browser's stores land.
#include "info_txt/info_txt.h"

#include "console/console.h"

namespace info_txt {
namespace {

constexpr unsigned mono_segment = 0xB000;   // mode 7, monochrome text
constexpr unsigned colour_segment = 0xB800; // every other text mode
constexpr int mono_mode = 7;
constexpr int page_shift = 12; // 4096 bytes a display page

// A real-mode far address: segment and offset.
struct far_address {
    unsigned segment;
    unsigned offset;
};

// Where a PC keeps the cells of a text display page: B000h for monochrome mode 7, else B800h,
// 4096 bytes a page.
far_address video_page_address(int mode, int display_page)
{
    unsigned segment = mode == mono_mode ? mono_segment : colour_segment;
    return far_address{segment, static_cast<unsigned>(display_page) << page_shift};
}

// The cells at a far address. The console has one page only, so every address the BIOS can
// report stands for it.
screen_type* cells_at(far_address) { return &console::page(); }

} // namespace

screen_type* screen_ptr = nullptr;

screen_type* screen_addr()
{
    console::video_state video = console::bios_video_mode();
    return cells_at(video_page_address(video.mode, video.active_page));
}

} // namespace info_txt
