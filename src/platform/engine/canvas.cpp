/*
 * Records a step's drawing as a list of commands and paints nothing itself. start empties the list
 * and takes the view's corner, which is then subtracted from the positions of what is drawn, until
 * fix_to_screen sets it to zero. Text is split into lines and laid out glyph by glyph, each glyph
 * becoming an ordinary sprite command. Measuring runs the same layout without drawing, so the two
 * agree. Commands point to sprites and layers, which must outlive the list.
 */
#include "platform/engine/canvas.h"

#include "platform/engine/assets.h"

namespace engine {

namespace {

int rounded(double coordinate) { return pixel(coordinate + 0.5); }

// How far to move back from the given position: a length of 101 gives 0 at the start, 50 for the
// centre and 101 at the end.
int lead(align how, int length) { return how == align::start ? 0 : how == align::centre ? length / 2 : length; }

/// Takes the text up to the next line break off the front of `rest`; false when that was the last line.
bool take_line(std::string_view& rest, std::string_view& line) {
    // A "#" right after a backslash does not end the line: a\#b#c is cut at the second "#" and
    // leaves c. The backslash stays in the line for lay_out to skip.
    std::size_t end = rest.find('#');
    while (end != rest.npos && end > 0 && rest[end - 1] == '\\') end = rest.find('#', end + 1);
    line = rest.substr(0, end);
    // A text that ends in "#" has one more, empty line, and an empty text counts as one line.
    rest = end == rest.npos ? std::string_view{} : rest.substr(end + 1);
    return end != rest.npos;
}

/// Calls `put(frame, x)` for each visible glyph and returns the line's width.
template <class Put>
int lay_out(const sprite_font& font, const sprite_info& glyphs, std::string_view line, Put put) {
    int pen = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line.substr(at).starts_with("\\#")) continue;
        const char character = line[at];
        if (character == ' ') {
            // A proportional space is half a glyph wide, rounded up: 9 pixels give 5, plus the
            // spacing.
            pen += (font.proportional ? (glyphs.width + 1) / 2 : glyphs.width) + font.spacing;
            continue;
        }
        const int fallback = glyphs.frame_count() - 1;
        // The frames begin at "!", so "A" is frame 32. Characters outside the printable ASCII
        // range, or beyond the font's frames, show the last frame.
        const int frame = character > ' ' && character <= '~' ? std::min(character - '!', fallback) : fallback;
        const box ink = font.proportional ? glyphs.frames[frame].ink : box{0, 0, glyphs.width - 1, 0};
        // Moves the frame left by its empty columns: with the pen at 10 and ink from column 2, the
        // frame goes to 8 and its ink begins at 10.
        put(frame, pen - ink.left);
        pen += ink.width() + font.spacing;
    }
    // The spacing after the last character is not part of the width.
    return line.empty() ? 0 : pen - font.spacing;
}

int line_width(const sprite_font& font, const sprite_info& glyphs, std::string_view line) {
    return lay_out(font, glyphs, line, [](int, int) {});
}

}  // namespace

int wrapped_frame(const sprite_info& picture, double frame) {
    constexpr double rounding_slack = 1e-9;  // ten times 0.1 is frame 1
    // With 4 frames, 5 becomes 1, and -1 stays -1 after the remainder and becomes 3 below. The
    // sprite must have at least one frame.
    const int index = pixel(frame + rounding_slack) % picture.frame_count();
    return index < 0 ? index + picture.frame_count() : index;
}

std::string literal_text(std::string_view words) {
    std::string escaped;
    for (const char character : words) {
        if (character == '#') escaped += '\\';
        escaped += character;
    }
    return escaped;
}

void canvas::start(box view) {
    list_.size = {view.width(), view.height()};
    list_.commands.clear();
    left_ = view.left;
    top_ = view.top;
}

void canvas::sprite(sprite_id picture, double frame, double x, double y, const look& how) {
    if (picture) sprite(assets_.sprite(picture), frame, x, y, how);
}

void canvas::sprite(const sprite_info& picture, double frame, double x, double y, const look& how) {
    // Written this way round, the test also turns away an alpha that is not a number.
    if (!(how.alpha > 0)) return;
    list_.commands.emplace_back(
        sprite_command{&picture, wrapped_frame(picture, frame), rounded(x) - left_, rounded(y) - top_, how});
}

void canvas::rectangle(box where, colour fill, double alpha, int corner_radius) {
    if (!(alpha > 0) || where.empty()) return;
    list_.commands.emplace_back(rectangle_command{where.shifted(-left_, -top_), fill, alpha, corner_radius});
}

void canvas::text(const sprite_font& font, std::string_view words, double x, double y, const text_look& how) {
    const sprite_info& glyphs = assets_.sprite(font.glyphs);
    const double scale = how.scale;
    const look glyph_look{.xscale = scale, .yscale = scale, .tint = how.tint, .alpha = how.alpha};

    // Moves the whole block up by its scaled height, or by half of it, before the first line is
    // laid out.
    if (how.down != align::start) y -= lead(how.down, measure(font, words).height * how.scale);
    for (bool more = true; more; y += glyphs.height * scale) {
        std::string_view line;
        more = take_line(words, line);
        // Each line is aligned by its own width, so centred lines of different lengths share a
        // middle.
        const double start =
            how.across == align::start ? x : x - lead(how.across, line_width(font, glyphs, line) * how.scale);
        // The pen counts unscaled pixels. The sum is rounded only when the sprite is recorded, so
        // rounding errors do not add up along a scaled line.
        lay_out(font, glyphs, line, [&](int frame, int pen) {
            sprite(glyphs, frame, start + (pen + glyphs.origin_x) * scale, y + glyphs.origin_y * scale, glyph_look);
        });
    }
}

extent canvas::measure(const sprite_font& font, std::string_view words) const {
    const sprite_info& glyphs = assets_.sprite(font.glyphs);
    extent size;
    for (bool more = true; more; size.height += glyphs.height) {
        std::string_view line;
        more = take_line(words, line);
        size.width = std::max(size.width, line_width(font, glyphs, line));
    }
    return size;
}

// The earlier commands already hold screen positions, so the current view is not subtracted again.
void canvas::replay(const draw_list& earlier) {
    list_.commands.insert(list_.commands.end(), earlier.commands.begin(), earlier.commands.end());
}

void canvas::backdrop(const sprite_info& picture, point corner) {
    list_.commands.emplace_back(backdrop_command{&picture, rounded(corner.x) - left_, rounded(corner.y) - top_});
}

void canvas::scenery(const scenery_layer& layer, int tick) {
    list_.commands.emplace_back(scenery_command{&layer, -left_, -top_, tick});
}

}  // namespace engine
