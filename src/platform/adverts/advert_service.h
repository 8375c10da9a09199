#pragma once

#include <string>

namespace engine {

/// What a game asks of an advertising service. An empty unit identifier shows nothing.
class advert_service {
public:
    /// The identifiers that the settings give.
    struct units {
        std::string banner, interstitial;
    };

    virtual ~advert_service() = default;

    virtual units configured_units() const = 0;

    virtual void advert_init(const std::string& interstitial_unit) = 0;
    virtual void advert_load_interstitial() = 0;
    /// Nothing happens unless one has been loaded since the last was shown.
    virtual void advert_show_interstitial() = 0;
    virtual void advert_add_banner(const std::string& unit, int size_type) = 0;
    /// In pixels of the view.
    virtual void advert_move_banner(int x, int y) = 0;
};

}  // namespace engine
