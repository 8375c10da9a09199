#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/data/sprites/brush.h"
#include "platform/data/sprites/picture.h"
#include "platform/data/sprites/recipes.h"

namespace engine::art {

/// Turns recipes into pictures, as docs/sprites.md describes.
class studio {
public:
    studio(const recipe_book& book, const toml_value& shared_palette);

    picture make(const recipe& how);
    const ink_table& inks() const { return inks_; }

private:
    /// A picture that another is built from; each is made once.
    const picture& part(const std::string& name, const toml_value& asked_at);

    void draw_frames(picture& subject, const recipe& how);
    extent reach_of(const toml_value& layer, const picture& subject, const recipe& how, std::size_t frame);
    void paint(const toml_value& layer, picture& subject, const recipe& how, std::size_t frame);

    struct cutout {
        bitmap pixels;
        corner top_left;
        extent repeat;
    };
    /// What a `sprite` layer paints; nothing when a member of a set lacks its anchor or its picture.
    std::optional<cutout> cut_out(const toml_value& layer, const picture& subject, const recipe& how,
                                  std::size_t frame);

    const recipe_book& book_;
    ink_table inks_;
    palette shared_;
    std::map<std::string, std::optional<picture>> parts_;  ///< empty while it is being made
};

}  // namespace engine::art
