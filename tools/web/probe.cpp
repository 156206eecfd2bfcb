// Proves that the browser's libraries compile, link and work together: each one is used for real, and the
// program fails if any of them does not do what it should. Built and run by tools/web/probe.sh.
//
//   probe.js            everything that runs without a page: events, a font, images, a decoder, a world, text
//   probe.js --window   a window and its WebGL context as well, which only a page can give
#include <SDL.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <fmt/core.h>
#include <jpeglib.h>
#include <mpg123.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs a series of small exercises, one library or group at a time, and turns their outcomes into
// printed lines and an exit status. The probes share nothing but the two counters below, which are
// changed only in check(); a failed check is counted and the run goes on, so one run can report
// several failures. The image helpers work as pairs: test_picture() feeds an encoder, its bytes go
// to the matching decoder, and an empty vector stands for failure all the way along. main() starts
// SDL first, as the event and window checks depend on it, and reads the counters last.
int passes = 0;
int failures = 0;

// The text need not end in a null, so its length is passed as the precision of %.*s, which must be
// an int. Both counters are int variables, so the conditional yields the variable itself and the
// increment lands on the chosen one. Nothing is thrown or returned: a caller that needs the
// checked thing must test it again.
void check(bool ok, std::string_view what) {
    std::printf("%s %.*s\n", ok ? "ok  " : "FAIL", static_cast<int>(what.size()), what.data());
    ++(ok ? passes : failures);
}

// With 16 pixels a side, the steepest channel value is 15 * 16 = 240, which still fits in a byte.
constexpr int side = 16;

// A picture with something in each channel, so that a decoder that mixes them up is caught.
std::vector<unsigned char> test_picture() {
    std::vector<unsigned char> rgb(side * side * 3);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Rows are packed with no padding, three bytes a pixel: x = 2, y = 1 starts at (16 +
            // 2) * 3 = 54 and holds 32, 16, 200.
            unsigned char* p = &rgb[(y * side + x) * 3];
            p[0] = static_cast<unsigned char>(x * 16);
            p[1] = static_cast<unsigned char>(y * 16);
            p[2] = 200;
        }
    }
    return rgb;
}

// Different sizes are never near, so the empty vector of a failed decoder fails against a real
// picture. The bytes are promoted to int before the subtraction, so a negative difference is kept
// for abs().
bool near(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int tolerance) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    }
    return true;
}

// PNG: written to memory, then read back from memory.
std::vector<unsigned char> encode_png(const std::vector<unsigned char>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = side;
    image.height = side;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size needed; the second call writes. The row
    // stride of 0 tells libpng that the rows are packed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr))
        return {};
    std::vector<unsigned char> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr))
        return {};
    // The second call sets size to the bytes really written, so anything beyond them is cut off.
    png.resize(size);
    return png;
}

std::vector<unsigned char> decode_png(const std::vector<unsigned char>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    // Set after the header is read, since that step fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 16 * 16 * 3 = 768 bytes here.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return {};
    return image.width == side && image.height == side ? rgb : std::vector<unsigned char>{};
}

// JPEG: compressed to memory, then decompressed from memory.
struct JpegError {
    // Must stay the first member: libjpeg knows only this part, and on_jpeg_error() casts its
    // address back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process. Jumping back
// to the caller's setjmp turns the error into an empty result, so setjmp must have run before any
// call that can fail.
void on_jpeg_error(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

std::vector<unsigned char> encode_jpeg(const std::vector<unsigned char>& rgb) {
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = on_jpeg_error;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Zero on the first pass; a libjpeg error comes back here with 1.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(out);
        return {};
    }
    jpeg_create_compress(&info);
    // As out starts null, libjpeg allocates the buffer and grows it when needed. It belongs to
    // this function, and jpeg_destroy_compress() does not free it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = side;
    info.image_height = side;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are chosen from in_color_space, so that must be set first, and the quality
    // after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines() advances next_scanline, which ends the loop. Row 5 starts at 5 * 16 *
    // 3 = 240.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&rgb[info.next_scanline * side * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied only after jpeg_finish_compress(), which flushes the last bytes and settles out and
    // size.
    std::vector<unsigned char> jpeg(out, out + size);
    std::free(out);
    return jpeg;
}

std::vector<unsigned char> decode_jpeg(const std::vector<unsigned char>& jpeg) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = on_jpeg_error;
    std::vector<unsigned char> rgb;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    // Reading the header picks a default output colour space, so this choice has to come after it
    // and before decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output dimensions are settled by jpeg_start_decompress(), so the buffer cannot be sized
    // sooner.
    rgb.resize(info.output_width * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgb[info.output_scanline * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    const bool whole = info.output_width == side && info.output_height == side;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return whole ? rgb : std::vector<unsigned char>{};
}

void probe_images() {
    const auto picture = test_picture();
    const auto png = encode_png(picture);
    check(png.size() > 8 && std::memcmp(png.data(), "\x89PNG", 4) == 0, "libpng writes a PNG to memory");
    // PNG is lossless, so equality is asked for; JPEG is not, so below each byte may be off by up
    // to 12: a 200 may come back as 188 to 212.
    check(decode_png(png) == picture, "libpng reads it back from memory, every byte the same");
    const auto jpeg = encode_jpeg(picture);
    check(jpeg.size() > 2 && jpeg[0] == 0xFF && jpeg[1] == 0xD8, "libjpeg compresses a JPEG to memory");
    check(near(decode_jpeg(jpeg), picture, 12), "libjpeg decompresses it from memory, near the original");
}

void probe_zlib() {
    const std::string text(1000, 'a');
    std::vector<unsigned char> packed(compressBound(text.size()));
    // Goes in as the room available and comes out as the bytes used; unpacked_size works the same
    // way.
    uLongf packed_size = packed.size();
    const bool packs = compress(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(text.data()),
                                text.size()) == Z_OK;
    std::string unpacked(text.size(), '\0');
    uLongf unpacked_size = unpacked.size();
    const bool unpacks = uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpacked_size, packed.data(),
                                    packed_size) == Z_OK;
    // A thousand equal bytes must shrink below 100, so merely storing them would not pass.
    check(packs && unpacks && packed_size < 100 && unpacked == text, "zlib packs and unpacks");
}

void probe_font(const char* font_path) {
    check(TTF_Init() == 0, "TTF_Init");
    TTF_Font* font = TTF_OpenFont(font_path, 32);
    check(font != nullptr, fmt::format("SDL2_ttf opens {} through freetype", font_path));
    if (font == nullptr)
        return;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Daybook é", SDL_Color{0, 0, 0, 255});
    check(text != nullptr && text->w > 64 && text->h >= 32, "SDL2_ttf renders a line of text");
    bool inked = false;
    if (text != nullptr) {
        const auto* pixels = static_cast<const Uint32*>(text->pixels);
        // The pitch is in bytes and a pixel takes four, so pitch / 4 * h covers the surface, row
        // padding included. The top byte is alpha; one pixel that is not fully transparent is
        // enough.
        for (int i = 0; i < text->pitch / 4 * text->h; ++i)
            inked = inked || (pixels[i] >> 24) != 0;
    }
    check(inked, "the text has ink in it");
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
}

void probe_mpg123() {
    check(mpg123_init() == MPG123_OK, "mpg123_init");
    int error = 0;
    mpg123_handle* decoder = mpg123_new(nullptr, &error);
    check(decoder != nullptr && error == MPG123_OK, "mpg123_new");
    const char** decoders = mpg123_decoders();
    check(decoders != nullptr && decoders[0] != nullptr, fmt::format("mpg123 decoders: {}", decoders[0]));
    check(decoder != nullptr && mpg123_open_feed(decoder) == MPG123_OK, "mpg123 opens a feed");
    if (decoder != nullptr) {
        // Bytes that are no MPEG audio: the decoder must ask for more, not crash or make up sound.
        const unsigned char noise[64] = {1, 2, 3};
        unsigned char out[4096];
        std::size_t done = 0;
        const int result = mpg123_decode(decoder, noise, sizeof noise, out, sizeof out, &done);
        check(result == MPG123_NEED_MORE && done == 0, "mpg123 waits for more on bytes that are not audio");
        mpg123_delete(decoder);
    }
}

void probe_box2d() {
    b2World world(b2Vec2(0.0f, -10.0f));
    b2BodyDef ground_def;
    b2Body* ground = world.CreateBody(&ground_def);
    b2PolygonShape floor;
    // SetAsBox takes half sizes: the floor's top is at y = 1, and the box, 0.5 from centre to
    // edge, should rest with its centre near 1.5.
    floor.SetAsBox(50.0f, 1.0f);
    ground->CreateFixture(&floor, 0.0f);
    b2BodyDef box_def;
    box_def.type = b2_dynamicBody;
    box_def.position.Set(0.0f, 10.0f);
    b2Body* box = world.CreateBody(&box_def);
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    box->CreateFixture(&square, 1.0f);
    // 240 steps of 1/60 are four seconds; the fall of 8.5 at gravity 10 takes about 1.3, leaving
    // time to settle.
    for (int step = 0; step < 240; ++step)
        world.Step(1.0f / 60.0f, 8, 3);
    const float y = box->GetPosition().y;
    check(y > 1.3f && y < 1.7f, fmt::format("box2d drops a box onto the floor (it rests at {:.2f})", y));
}

void probe_text() {
    check(fmt::format("{} of {:03}", "sticker", 7) == "sticker of 007", "fmt::format");
    const auto json = nlohmann::json::parse(R"({"book": "dawn", "stickers": [1, 2, 3]})");
    check(json.at("book") == "dawn" && json.at("stickers").size() == 3, "nlohmann::json parses");
}

void probe_window() {
    check(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0, "SDL video and audio start");
    // These attributes apply to windows and contexts created later, so they must precede
    // SDL_CreateWindow(). An ES 3 context is what becomes WebGL 2 in a browser.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 320, 240, SDL_WINDOW_OPENGL);
    check(window != nullptr, "SDL opens a window");
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    check(context != nullptr, "SDL makes a WebGL 2 context");
    if (context != nullptr)
        SDL_GL_DeleteContext(context);
    if (window != nullptr)
        SDL_DestroyWindow(window);
}

} // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    check(sdl.major == 2, fmt::format("SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch));
    check(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0, "SDL_Init events and timers");
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    // Zeroed, so its type cannot match SDL_USEREVENT unless the poll fills it in.
    SDL_Event got{};
    check(SDL_PollEvent(&got) == 1 && got.type == SDL_USEREVENT, "an SDL event goes round the queue");
    probe_zlib();
    probe_images();
    probe_font("/font.ttf");
    probe_mpg123();
    probe_box2d();
    probe_text();
    if (window)
        probe_window();
    SDL_Quit();
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
