/*
 * Works out pictures from recipes. A picture starts as a copy of another or with just the shared
 * palette, gets its frames, and then goes through a fixed order of edits and extra layers. Making
 * one may call for others, through `from` or through sprite layers; `part` makes those on first
 * request, keeps them, and notices when a picture leads back to itself. All pictures share one ink
 * table, so pixels can be copied between them as plain numbers.
 */
#include "platform/data/sprites/studio.h"

#include <algorithm>

namespace engine::art {
namespace {

bool is_set(const toml_value& table, std::string_view key) {
    const auto value = table.find(key);
    return value && value->flag();
}

extent enclosing(extent a, extent b) { return {std::max(a.width, b.width), std::max(a.height, b.height)}; }

bitmap read_grid(const toml_value& grid, const palette& colours) {
    const auto rows = grid.rows();
    std::size_t width = 0;
    for (const std::string_view row : rows) width = std::max(width, row.size());
    // The widest row sets the width; shorter rows stay clear on the right.
    bitmap drawn({static_cast<int>(width), static_cast<int>(rows.size())});
    for (int y = 0; y < drawn.size.height; ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char letter = rows[y][x];
            if (letter == '.') continue;
            const auto found = colours.find(letter);
            if (!found) grid.fail_at_row(y, std::string("the palette has no colour \"") + letter + "\"");
            drawn.at(x, y) = *found;
        }
    }
    return drawn;
}

void read_anchors(picture& subject, const toml_value& table) {
    if (const auto anchors = table.find("anchors")) {
        for (const toml_value& each : anchors->entries()) subject.anchors[std::string(each.key())] = read_corners(each);
    }
}

void pick_frames(picture& subject, const toml_value& list) {
    std::vector<int> picks;
    for (const toml_value& item : list.items()) picks.push_back(item.whole(0, std::ssize(subject.frames) - 1));
    if (picks.empty()) list.fail("picks no frame");
    const auto picked = [&]<class Each>(const std::vector<Each>& from) {
        std::vector<Each> kept;
        // An anchor may have fewer points than there are frames and then goes round. Picking
        // frames 2 and 0 with a two-point anchor takes point 0 both times. Anchors are picked
        // along with the frames, or a frame would end up with the point of another.
        for (const int index : picks) kept.push_back(from[index % from.size()]);
        return kept;
    };
    subject.frames = picked(subject.frames);
    for (auto& [name, points] : subject.anchors) points = picked(points);
}

/// Where a layer goes in that frame; nowhere when a member of a set lacks the anchor.
std::optional<corner> position_of(const toml_value& layer, const picture& subject, const recipe& how,
                                  std::size_t frame) {
    const auto at = layer.find("at");
    if (!at) return corner{};
    // A single point serves all frames; with two points, frame 3 takes the second.
    const auto in_frame = [frame](const std::vector<corner>& points) { return points[frame % points.size()]; };
    if (!at->is_text()) return in_frame(read_corners(*at));
    if (const auto anchor = subject.anchors.find(at->text()); anchor != subject.anchors.end()) {
        return in_frame(anchor->second);
    }
    if (how.member.empty()) at->fail("the picture has no anchor \"" + at->text() + "\"");
    return std::nullopt;
}

std::vector<corner> read_path(const toml_value& list, corner offset) {
    std::vector<corner> points = read_corners(list);
    for (corner& each : points) each = {each.x + offset.x, each.y + offset.y};
    return points;
}

void paint_shape(const toml_value& layer, brush& painter, const palette& colours, corner at) {
    layer.allow_only(
        {"rect", "ellipse", "polygon", "line", "ridge", "fill", "edge", "at", "dither", "behind", "inside"});
    const ink fill = colours.named(layer.at("fill"));
    // If a layer names several shapes, the first in this order is drawn.
    if (const auto rect = layer.find("rect")) {
        painter.rectangle(read_box(*rect).shifted(at.x, at.y), fill);
    } else if (const auto ellipse = layer.find("ellipse")) {
        painter.ellipse(read_box(*ellipse).shifted(at.x, at.y), fill);
    } else if (const auto polygon = layer.find("polygon")) {
        painter.polygon(read_path(*polygon, at), fill);
    } else if (const auto line = layer.find("line")) {
        painter.line(read_path(*line, at), fill);
    } else if (const auto ridge = layer.find("ridge")) {
        std::vector<double> heights;
        // A ridge spans the whole width, so only the vertical part of the position moves it.
        for (const toml_value& height : ridge->items()) heights.push_back(height.number() + at.y);
        // The curve takes places by remainder of the number of heights, which must not be zero.
        if (heights.empty()) ridge->fail("has no heights");
        const auto edge = layer.find("edge");
        painter.ridge(heights, fill, edge ? colours.named(*edge) : fill);
    } else {
        layer.fail("a layer needs one of sprite, rect, ellipse, polygon, line, ridge");
    }
}

}  // namespace

studio::studio(const recipe_book& book, const toml_value& shared_palette)
    : book_(book), shared_(read_palette(shared_palette, inks_)) {}

picture studio::make(const recipe& how) {
    const toml_value& table = how.table;
    table.allow_only({"frames", "from", "origin", "mask", "exact", "outline", "palette", "anchors", "wrap", "pick",
                      "recolour", "flip", "rotate", "size", "shift", "layers", "enlarge"});
    const auto from = table.find("from");
    // The part is copied, so the edits below leave the stored picture as it was.
    picture subject = from ? part(how.name_in(*from), *from) : picture{.colours = shared_};

    if (const auto own = table.find("palette")) {
        const palette colours = read_palette(*own, inks_);
        // Own colours do two things: they are there for new drawing, and they replace inherited
        // ink of the same letter, in the frames and in the outline. A clear outline stays clear,
        // since no palette read from a table holds ".".
        subject.colours.add(colours);
        subject.recolour(colours, inks_);
        subject.outline = colours.find(inks_.letter(subject.outline)).value_or(subject.outline);
    }
    if (const auto wrap = table.find("wrap")) subject.wrap = wrap->flag();
    // A picture with both `from` and `frames` draws its frames anew but keeps the inherited
    // palette, outline, marks and flags.
    if (!from || table.find("frames")) draw_frames(subject, how);

    if (const auto pick = table.find("pick")) pick_frames(subject, *pick);
    if (const auto changes = table.find("recolour")) subject.recolour(subject.colours.recolouring(*changes), inks_);
    subject.turn(table);
    // The canvas comes after the turn, so `size` is that of the turned picture. A grid of 8 by 4
    // with a quarter turn becomes 4 by 8 and may then be set on a canvas of 6 by 8.
    if (const auto size = table.find("size"), shift = table.find("shift"); size || shift) {
        subject.resize(size ? read_extent(*size) : subject.size, shift ? read_corner(*shift) : corner{});
    }

    // Marks given by this table replace inherited ones. They are read after turning and shifting,
    // so they are measured on the canvas as it now stands.
    if (const auto origin = table.find("origin")) subject.origin = read_corner(*origin);
    if (const auto mask = table.find("mask")) subject.mask = read_box(*mask);
    if (const auto exact = table.find("exact")) subject.exact = exact->flag();
    if (const auto outline = table.find("outline")) {
        // An empty text takes away an outline that came with `from`.
        subject.outline = outline->text().empty() ? clear : subject.colours.named(*outline);
    }
    // Frame layers may have needed the anchors earlier, and the turn and the shift have moved them
    // since. Reading them again puts them back where the table says.
    read_anchors(subject, table);

    if (const auto layers = table.find("layers")) {
        // Layers run in the outer loop, so in each frame a later layer is painted after the
        // earlier ones. The marks must be settled by now, because a layer may be placed at an
        // anchor.
        for (const toml_value& layer : layers->items()) {
            for (std::size_t frame = 0; frame < subject.frames.size(); ++frame) paint(layer, subject, how, frame);
        }
    }
    // Enlarging comes last, so that everything before it is given in small pixels. The limit keeps
    // the longer side within bounds: a picture of 100 by 60 allows a factor up to 40.
    if (const auto factor = table.find("enlarge")) {
        subject.enlarge(factor->whole(1, longest_side / std::max({1, subject.size.width, subject.size.height})));
    }
    return subject;
}

const picture& studio::part(const std::string& name, const toml_value& asked_at) {
    const auto how = book_.find(name);
    if (how == book_.end()) asked_at.fail("there is no picture \"" + name + "\"");
    // The empty entry is stored before the picture is made and marks it as under way. If a is made
    // from b and b from a, making a asks for b, which asks for a, which asks for b again; that
    // entry is known but still empty, so the loop is reported.
    const auto [entry, is_new] = parts_.try_emplace(name);
    if (is_new) entry->second = make(how->second);
    if (!entry->second) asked_at.fail("\"" + name + "\" is made from itself");
    return *entry->second;
}

void studio::draw_frames(picture& subject, const recipe& how) {
    const auto size = how.table.find("size");
    // A size without frames gives one blank frame for the layers to paint on.
    if (size && !how.table.find("frames")) {
        subject.size = read_extent(*size);
        subject.frames = {bitmap(subject.size)};
        return;
    }
    const toml_value list = how.table.at("frames");
    const auto frames = list.items();
    // Layers inside the frames may be placed at anchors, both when they are measured and when they
    // are painted.
    read_anchors(subject, how.table);
    subject.frames.clear();
    subject.size = {};
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const toml_value& frame = frames[index];
        // A frame made of layers starts without pixels, since the canvas is known only after all
        // frames have been measured.
        subject.frames.push_back(frame.is_list() ? bitmap({}) : read_grid(frame, subject.colours));
        subject.size = enclosing(subject.size, subject.frames.back().size);
        if (frame.is_list() && !size) {
            for (const toml_value& layer : frame.items()) {
                subject.size = enclosing(subject.size, reach_of(layer, subject, how, index));
            }
        }
    }
    // Grids keep their own extent until they have been flipped and turned; layers are laid out on the final canvas.
    const bool has_layers = std::ranges::any_of(frames, &toml_value::is_list);
    // A plain grid of 10 by 6 with a size of 16 by 16 stays 10 by 6 here, and `make` sets it on
    // the larger canvas once it is turned.
    if (size && (has_layers || subject.size.width == 0)) subject.size = read_extent(*size);
    if (frames.empty() || subject.size.width == 0 || subject.size.height == 0) list.fail("the picture has no pixels");
    // This brings all frames to one size, with smaller ones in the top-left corner. Painting needs
    // a pass of its own because the layers must find that canvas in place.
    subject.resize(subject.size, {});

    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (!frames[index].is_list()) continue;
        for (const toml_value& layer : frames[index].items()) paint(layer, subject, how, index);
    }
}

extent studio::reach_of(const toml_value& layer, const picture& subject, const recipe& how, std::size_t frame) {
    if (!layer.find("sprite")) layer.fail("a picture whose frames hold shapes needs a size");
    const auto piece = cut_out(layer, subject, how, frame);
    // A layer that this member goes without takes no room.
    if (!piece) return {};
    // A piece of 8 by 8 placed at 4, 0 and repeated 3 by 1 reaches 28 by 8. What lies left of or
    // above zero adds no room.
    return {std::min(longest_side, piece->top_left.x + piece->pixels.size.width * piece->repeat.width),
            std::min(longest_side, piece->top_left.y + piece->pixels.size.height * piece->repeat.height)};
}

void studio::paint(const toml_value& layer, picture& subject, const recipe& how, std::size_t frame) {
    brush painter(subject.frames[frame], inks_,
                  {is_set(layer, "behind"), is_set(layer, "inside"), is_set(layer, "dither"), subject.wrap});
    if (!layer.find("sprite")) {
        if (const auto at = position_of(layer, subject, how, frame)) paint_shape(layer, painter, subject.colours, *at);
    } else if (const auto piece = cut_out(layer, subject, how, frame)) {
        const auto [width, height] = piece->pixels.size;
        for (int down = 0; down < piece->repeat.height; ++down) {
            for (int across = 0; across < piece->repeat.width; ++across) {
                // Copies follow each other at the size of the piece after its turn, without gaps
                // or overlap.
                painter.stamp(piece->pixels, {piece->top_left.x + across * width, piece->top_left.y + down * height});
            }
        }
    }
}

std::optional<studio::cutout> studio::cut_out(const toml_value& layer, const picture& subject, const recipe& how,
                                              std::size_t frame) {
    layer.allow_only({"sprite", "at", "frame", "recolour", "flip", "rotate", "repeat", "behind", "inside", "dither"});
    const toml_value named = layer.at("sprite");
    const std::string name = how.name_in(named);
    // The names differ only when the "*" was filled in. A member without a matching picture then
    // skips the layer, whereas a name written out in full goes on to `part`, which reports it.
    if (name != named.text() && !book_.contains(name)) return std::nullopt;
    const picture& source = part(name, named);
    const auto at = position_of(layer, subject, how, frame);
    if (!at) return std::nullopt;

    const auto chosen = layer.find("frame");
    // Without a chosen frame the source runs along with the picture and starts over: with 3 source
    // frames, frame 4 shows frame 1.
    const std::size_t index = chosen ? chosen->whole(0, std::ssize(source.frames) - 1) : frame % source.frames.size();
    picture piece{.size = source.size, .origin = source.origin};
    // The outline is drawn in here, so that it is recoloured and turned together with the rest of
    // the piece.
    piece.frames.push_back(source.finished_frame(index));
    if (const auto changes = layer.find("recolour")) {
        palette colours = source.colours;
        // The picture's own colours win over those of the source where both have the letter, so
        // new colours are meant as in the table that asks for them.
        colours.add(subject.colours);
        piece.recolour(colours.recolouring(*changes), inks_);
    }
    piece.turn(layer);
    // The turn has moved the origin along with the pixels, so the piece still hangs from the same
    // spot. In a piece 10 wide, origin 2 flips to 8, and placed at 20 its left side comes to 12.
    const corner origin = piece.origin.value_or(corner{});
    const auto repeat = layer.find("repeat");
    return cutout{
        std::move(piece.frames[0]), {at->x - origin.x, at->y - origin.y}, repeat ? read_extent(*repeat) : extent{1, 1}};
}

}  // namespace engine::art
