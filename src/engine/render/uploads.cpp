#include "engine/render/uploads.hpp"
#include "engine/base/noncopyable.hpp"

#include "engine/base/log.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/render/mesh.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

namespace daybook {
namespace {

constexpr int kCellSize = 64;
// Filtering reaches this many pixels beyond what is painted.
constexpr int kFilterReach = 2;
constexpr int kLeastTrimmedArea = 512 * 512;
// What is cut off is drawn as the edge that is left, which must stay transparent in the mipmaps too.
constexpr int kTrimMargin = 32;
// Long enough that what blinks or takes turns stays, and that a picture comes back only after a pause.
constexpr Duration kLongestUnseen = 10s;

struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

bool hasAlphaAllOver(const Bitmap& bitmap, PixelBox box, std::uint8_t alpha) {
    const int left = std::max(box.left, 0);
    const int count = std::min(box.right, bitmap.width) - left;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, bitmap.height); ++y) {
        const std::uint8_t* pixel = bitmap.pixels.data() + 4 * (y * bitmap.width + left);
        for (const std::uint8_t* end = pixel + 4 * count; pixel != end; pixel += 4)
            if (pixel[3] != alpha)
                return false;
    }
    return true;
}

bool hasClearBorder(const Bitmap& bitmap) {
    const int w = bitmap.width;
    const int h = bitmap.height;
    return hasAlphaAllOver(bitmap, {0, 0, w, 1}, 0) && hasAlphaAllOver(bitmap, {0, h - 1, w, h}, 0) &&
           hasAlphaAllOver(bitmap, {0, 0, 1, h}, 0) && hasAlphaAllOver(bitmap, {w - 1, 0, w, h}, 0);
}

/// Cuts the bitmap into cells, and joins the neighbours in a row that have anything in them.
std::vector<Bounds> paintedParts(const Bitmap& bitmap) {
    const double width = bitmap.width;
    const double height = bitmap.height;
    const int span = kCellSize + kFilterReach;
    std::vector<Bounds> parts;
    for (int y = 0; y < bitmap.height; y += kCellSize)
        for (int x = 0; x < bitmap.width; x += kCellSize) {
            if (hasAlphaAllOver(bitmap, {x - kFilterReach, y - kFilterReach, x + span, y + span}, 0))
                continue;
            const Bounds cell{x / width, y / height, std::min((x + kCellSize) / width, 1.0),
                              std::min((y + kCellSize) / height, 1.0)};
            if (!parts.empty() && parts.back().yMin == cell.yMin && parts.back().xMax == cell.xMin)
                parts.back().xMax = cell.xMax;
            else
                parts.push_back(cell);
        }
    return parts;
}

/// Moves each side in for as long as it passes over nothing.
PixelBox trim(const Bitmap& bitmap, PixelBox box) {
    const auto isClear = [&](PixelBox strip) { return hasAlphaAllOver(bitmap, strip, 0); };
    constexpr int kStep = kTrimMargin;
    constexpr int kDepth = kStep + kTrimMargin;
    auto& [left, top, right, bottom] = box;
    while (bottom - top > kDepth && isClear({left, top, right, top + kDepth}))
        top += kStep;
    while (bottom - top > kDepth && isClear({left, bottom - kDepth, right, bottom}))
        bottom -= kStep;
    while (right - left > kDepth && isClear({left, top, left + kDepth, bottom}))
        left += kStep;
    while (right - left > kDepth && isClear({right - kDepth, top, right, bottom}))
        right -= kStep;
    return box;
}

struct Tap {
    int first;
    int second;
    /// Of the second, in 256ths.
    int weight;
};

/// Where each texel of a side of `to` texels samples the side of `from` texels above it: at the texel's
/// centre, between the two nearest centres. When the side halves, that is halfway.
std::vector<Tap> tapsAlong(int from, int to) {
    std::vector<Tap> taps;
    for (int texel = 0; texel < to; ++texel) {
        const float centre = (static_cast<float>(texel) + 0.5f) / static_cast<float>(to);
        const int fixed = static_cast<int>(std::lrint(centre * static_cast<float>(from) * 256.0f)) - 128;
        const int first = fixed >> 8;
        taps.push_back({std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), fixed & 255});
    }
    return taps;
}

int mix(int a, int b, int weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
}

/// The next level of mipmaps, half as wide and half as high. Each texel is the level above seen through a
/// smoothing filter at its centre: where a side halves, the mean of the two texels that it covers.
Bitmap halved(const Bitmap& above) {
    Bitmap below = blankBitmap({std::max(above.width / 2, 1), std::max(above.height / 2, 1)});
    const auto columns = tapsAlong(above.width, below.width);
    const auto rows = tapsAlong(above.height, below.height);
    std::uint8_t* out = below.pixels.data();
    const auto isHalving = [](const std::vector<Tap>& taps) {
        for (std::size_t texel = 0; texel < taps.size(); ++texel)
            if (const Tap& tap = taps[texel];
                tap.first != static_cast<int>(2 * texel) || tap.second != tap.first + 1 || tap.weight != 128)
                return false;
        return true;
    };
    // The same sums where both sides halve, as they mostly do, but four channels at a time: the mean of two
    // bytes, rounded up, is their bitwise or less half their bitwise difference.
    if (isHalving(columns) && isHalving(rows)) {
        const auto mean = [](std::uint32_t a, std::uint32_t b) {
            return (a | b) - (((a ^ b) >> 1) & 0x7f7f7f7fu);
        };
        const auto pixel = [](const std::uint8_t* at) {
            std::uint32_t value = 0;
            std::memcpy(&value, at, sizeof value);
            return value;
        };
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(above.width);
        for (int row = 0; row < below.height; ++row) {
            const std::uint8_t* top = above.pixels.data() + 2 * static_cast<std::size_t>(row) * rowBytes;
            const std::uint8_t* bottom = top + rowBytes;
            for (int column = 0; column < below.width; ++column, out += 4, top += 8, bottom += 8) {
                const std::uint32_t value =
                    mean(mean(pixel(top), pixel(top + 4)), mean(pixel(bottom), pixel(bottom + 4)));
                std::memcpy(out, &value, sizeof value);
            }
        }
        return below;
    }
    for (const Tap& row : rows) {
        const std::uint8_t* top = above.pixels.data() + 4 * row.first * above.width;
        const std::uint8_t* bottom = above.pixels.data() + 4 * row.second * above.width;
        for (const Tap& column : columns)
            for (int channel = 0; channel < 4; ++channel) {
                const int left = 4 * column.first + channel;
                const int right = 4 * column.second + channel;
                *out++ = static_cast<std::uint8_t>(mix(mix(top[left], top[right], column.weight),
                                                       mix(bottom[left], bottom[right], column.weight),
                                                       row.weight));
            }
    }
    return below;
}

/// What the card holds of a texture.
Bitmap readBack(unsigned texture, Size pixels) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bitmap bitmap = blankBitmap(pixels);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    return bitmap;
}

/// Drawings are mostly clear or opaque, which are left as they are.
void premultiply(std::uint8_t* pixels, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (const std::uint8_t* end = pixel + 4 * width; pixel != end; pixel += 4)
            if (const int alpha = pixel[3]; alpha != 255)
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

/// An image made ready to send: everything but the sending, which only the thread that draws may do.
struct Prepared {
    Upload upload;
    Bitmap bitmap;
    PixelBox held;
};

/// A mask lets through as much as its premultiplied red, which is all that is kept of it, in every channel:
/// so what lets nothing through is clear, and is trimmed as a picture's clear parts are.
void keepWhatIsLetThrough(Bitmap& mask) {
    for (auto pixel = mask.pixels.begin(); pixel != mask.pixels.end(); pixel += 4)
        std::fill_n(pixel, 4, static_cast<std::uint8_t>((pixel[0] * pixel[3] + 127) / 255));
}

Prepared prepare(Bitmap bitmap, Uploads::Use use) {
    if (use == Uploads::Use::Mask)
        keepWhatIsLetThrough(bitmap);
    const PixelBox whole{0, 0, bitmap.width, bitmap.height};
    const PixelBox held = use != Uploads::Use::Whole && bitmap.width * bitmap.height >= kLeastTrimmedArea
                              ? trim(bitmap, whole)
                              : whole;
    const auto [left, top, right, bottom] = held;
    const Size size{bitmap.width, bitmap.height};
    Upload upload{.pixels = size,
                  .isOpaque = hasAlphaAllOver(bitmap, whole, 0xff),
                  .hasClearBorder = hasClearBorder(bitmap),
                  .painted = paintedParts(bitmap),
                  .held = {left / size.width, top / size.height, right / size.width, bottom / size.height}};
    if (!upload.isOpaque && use != Uploads::Use::Mask)
        premultiply(bitmap.pixels.data() + 4 * (top * bitmap.width + left), right - left, bottom - top,
                    4 * bitmap.width);
    return {std::move(upload), std::move(bitmap), held};
}

Upload send(Prepared prepared) {
    const auto [left, top, right, bottom] = prepared.held;
    const Bitmap& bitmap = prepared.bitmap;
    Upload& upload = prepared.upload;
    glGenTextures(1, &upload.id);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    // With this filter the driver sets no memory aside for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, right - left, bottom - top, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data() + 4 * (top * bitmap.width + left));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return std::move(upload);
}

/// Decodes image files and prepares them on a few threads of their own, the largest first, and hands each
/// over once it is ready. Only so many are under way at a time, each in a bitmap made by the thread that
/// hands them out: what a thread allocates stays in its own pool of memory even once it is freed. A large
/// bitmap is the exception. The C library maps it apart from every pool, so the worker makes it itself, and
/// the time that its pages take is spent side by side rather than before any work can start.
class Workshop : NonCopyable {
public:
    using Result = std::variant<Prepared, std::exception_ptr>;

    /// Each image with what it is for.
    explicit Workshop(const std::vector<std::pair<TexturePtr, Uploads::Use>>& images) {
        for (std::size_t image = 0; image < images.size(); ++image)
            pJobs.push_back({image, images[image].first, images[image].second});
        const auto area = [](const Job& job) {
            const Size size = job.texture->size();
            return size.width * size.height;
        };
        std::stable_sort(pJobs.begin(), pJobs.end(),
                         [&](const Job& a, const Job& b) { return area(a) > area(b); });
        try {
            while (pWorkers.size() < std::min(kWorkers, pJobs.size()))
                pWorkers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads will do, or none: then the images are made in `take`.
        }
        handOut();
    }
    ~Workshop() {
        {
            const std::lock_guard lock(pMutex);
            pIsClosing = true;
        }
        pChanged.notify_all();
        for (std::thread& worker : pWorkers)
            worker.join();
    }

    bool isDone() const { return pTaken == pJobs.size(); }

    /// The next image that is ready, by its place among those given, and what preparing it gave or threw.
    /// Only while not done.
    std::pair<std::size_t, Result> take() {
        std::unique_lock lock(pMutex);
        if (pWorkers.empty())
            makeNext(lock);
        pChanged.wait(lock, [&] { return !pDone.empty(); });
        Job& job = *pDone.front();
        pDone.pop_front();
        ++pTaken;
        lock.unlock();
        // The next is under way while this one is sent.
        handOut();
        return {job.image, std::move(job.result)};
    }

private:
    static constexpr std::size_t kWorkers = 3;
    /// Bytes from which the C library maps a block apart: see the window's memory thresholds.
    static constexpr double kMappedApart = 128 * 1024;

    struct Job {
        std::size_t image;
        TexturePtr texture;
        Uploads::Use use;
        Bitmap bitmap;
        Result result;
    };

    void handOut() {
        for (; pHandedOut < std::min(pTaken + kWorkers, pJobs.size()); ++pHandedOut)
            handOut(pJobs[pHandedOut]);
    }

    void handOut(Job& job) {
        const Size size = job.texture->size();
        if (4 * size.width * size.height >= kMappedApart) {
            {
                const std::lock_guard lock(pMutex);
                pReady.push_back(&job);
            }
            pChanged.notify_all();
            return;
        }
        std::optional<Bitmap> bitmap;
        std::exception_ptr failure;
        try {
            bitmap = blankBitmap(job.texture->size());
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(pMutex);
            if (bitmap) {
                job.bitmap = std::move(*bitmap);
                pReady.push_back(&job);
            } else {
                job.result = failure;
                pDone.push_back(&job);
            }
        }
        pChanged.notify_all();
    }

    void work() {
        for (std::unique_lock lock(pMutex);;) {
            pChanged.wait(lock, [&] { return pIsClosing || !pReady.empty(); });
            if (!makeNext(lock))
                return;
        }
    }

    /// False when no image is ready to be made. `lock` holds the mutex, and is let go while the image is
    /// made.
    bool makeNext(std::unique_lock<std::mutex>& lock) {
        if (pReady.empty())
            return false;
        Job& job = *pReady.front();
        pReady.pop_front();
        lock.unlock();
        Result result;
        try {
            if (job.bitmap.pixels.empty())
                job.bitmap = blankBitmap(job.texture->size());
            job.texture->decodeInto(job.bitmap);
            result = prepare(std::move(job.bitmap), job.use);
        } catch (...) {
            result = std::current_exception();
        }
        lock.lock();
        job.result = std::move(result);
        pDone.push_back(&job);
        pChanged.notify_all();
        return true;
    }

    std::deque<Job> pJobs;
    std::size_t pHandedOut = 0;
    std::size_t pTaken = 0;
    std::deque<Job*> pReady;
    std::deque<Job*> pDone;
    bool pIsClosing = false;
    std::mutex pMutex;
    std::condition_variable pChanged;
    std::vector<std::thread> pWorkers;
};

} // namespace

Upload& Uploads::find(const TexturePtr& texture, Use use) {
    Shelf& shelf = pShelves[static_cast<std::size_t>(use)];
    if (const auto found = shelf.find(texture); found != shelf.end()) {
        found->second.lastDrawn = pNow;
        found->second.isKept |= isKeeping;
        return found->second;
    }
    if (pIsNoting) {
        if (std::find_if(pMissing.begin(), pMissing.end(), [&](const Missing& missing) {
                return missing.use == use && missing.texture == texture;
            }) == pMissing.end())
            pMissing.push_back({texture, use});
        pStandIn = {};
        return pStandIn;
    }
    return make(shelf, texture, [&] { return send(prepare(texture->decode(), use)); });
}

/// A failure is recorded, and leaves a damaged image behind, which is drawn as nothing.
Upload& Uploads::make(Shelf& shelf, const TexturePtr& texture, const std::function<Upload()>& send) {
    Upload& upload = shelf[texture];
    pLog.guard([&] { upload = send(); });
    upload.lastDrawn = pNow;
    upload.isKept = isKeeping;
    return upload;
}

bool Uploads::sendNoted() {
    pIsNoting = false;
    const std::vector<Missing> missing = std::exchange(pMissing, {});
    std::vector<const Missing*> files;
    std::vector<std::pair<TexturePtr, Use>> images;
    for (const Missing& texture : missing)
        if (texture.texture->isDecodedAnywhere()) {
            files.push_back(&texture);
            images.emplace_back(texture.texture, texture.use);
        }
    Workshop workshop(images);
    const auto shelfOf = [this](const Missing& entry) -> Shelf& {
        return pShelves[static_cast<std::size_t>(entry.use)];
    };
    for (const Missing& entry : missing)
        if (!entry.texture->isDecodedAnywhere())
            make(shelfOf(entry), entry.texture,
                 [&] { return send(prepare(entry.texture->decode(), entry.use)); });
    while (!workshop.isDone()) {
        auto taken = workshop.take();
        const std::size_t image = taken.first;
        Workshop::Result& result = taken.second;
        make(shelfOf(*files[image]), files[image]->texture, [&] {
            if (const auto* failure = std::get_if<std::exception_ptr>(&result))
                std::rethrow_exception(*failure);
            return send(std::move(std::get<Prepared>(result)));
        });
    }
    return !missing.empty();
}

Upload& Uploads::fringe() {
    if (pFringe.id == 0)
        pFringe = send(prepare(fringeBitmap(), Use::Whole));
    return pFringe;
}

void Uploads::addMipmaps(Upload& upload) {
    if (upload.hasMipmaps)
        return;
    upload.hasMipmaps = true;
    const Size held{std::round(upload.held.width() * upload.pixels.width),
                    std::round(upload.held.height() * upload.pixels.height)};
    if (upload.id == 0 || held == Size{1, 1})
        return;
    // Made here rather than by the driver: in software, the driver's way costs a tenth of a second the first
    // time and again for each new kind of image.
    Bitmap level = readBack(upload.id, held);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = halved(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

void Uploads::freeUnused(Duration now) {
    pNow = now;
    free(false);
}

void Uploads::freeAll() {
    free(true);
    // In software, the textures of the last frame are let go only once something else has been drawn.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

void Uploads::free(bool evenIfUsed) {
    if (evenIfUsed) {
        glDeleteTextures(1, &pFringe.id);
        pFringe = {};
    }
    for (Shelf& shelf : pShelves)
        std::erase_if(shelf, [&](const auto& entry) {
            const Upload& upload = entry.second;
            // A damaged image holds nothing, and is reported only once.
            const bool isIdle = upload.id != 0 && !upload.isKept && pNow - upload.lastDrawn > kLongestUnseen;
            const bool goes = evenIfUsed || entry.first.expired() || isIdle;
            if (goes)
                glDeleteTextures(1, &entry.second.id);
            return goes;
        });
}

} // namespace daybook
