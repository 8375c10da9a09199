#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/instance.h"
#include "platform/engine/name_table.h"
#include "platform/engine/settings.h"

namespace engine {

/// The events that only cost something for the kinds that handle them.
struct handled_events {
    bool begin_step = false, read_input = false, step = false, outside_room = false, end_step = false;
    bool draw = false, draw_gui = false;
};

namespace detail {
// An override has another type than the inherited function, or is private and cannot be named at all.
using inherited_event = void (instance::*)();
template <class Class>
concept ignores_begin_step = std::is_same_v<decltype(&Class::begin_step), inherited_event>;
template <class Class>
concept ignores_read_input = std::is_same_v<decltype(&Class::read_input), inherited_event>;
template <class Class>
concept ignores_step = std::is_same_v<decltype(&Class::step), inherited_event>;
template <class Class>
concept ignores_outside_room = std::is_same_v<decltype(&Class::outside_room), inherited_event>;
template <class Class>
concept ignores_end_step = std::is_same_v<decltype(&Class::end_step), inherited_event>;
template <class Class>
concept ignores_draw = std::is_same_v<decltype(&Class::draw), inherited_event>;
template <class Class>
concept ignores_draw_gui = std::is_same_v<decltype(&Class::draw_gui), inherited_event>;

template <class Class>
handled_events events_of() {
    return {.begin_step = !ignores_begin_step<Class>,
            .read_input = !ignores_read_input<Class>,
            .step = !ignores_step<Class>,
            .outside_room = !ignores_outside_room<Class>,
            .end_step = !ignores_end_step<Class>,
            .draw = !ignores_draw<Class>,
            .draw_gui = !ignores_draw_gui<Class>};
}
}  // namespace detail

/// Everything that the instances of a kind have in common.
struct kind_info {
    static constexpr std::size_t most_kinds = 1024;

    std::string name;
    kind_id id;
    int index = 0;

    std::function<std::unique_ptr<instance>()> make;  ///< empty for a kind that only has children
    handled_events handles;
    sprite_id sprite, mask;
    int depth = 0;
    bool visible = true, persistent = false, terrain = false;
    std::vector<setting_rule> settings;

    std::vector<kind_id> parents;
    std::vector<int> lineage;  ///< its own index, and those of all that it counts as
    std::bitset<most_kinds> in_lineage;

    bool counts_as(const kind_info& other) const { return in_lineage[other.index]; }
};

/// States a kind's defaults.
template <class Class>
class kind_builder {
public:
    explicit kind_builder(kind_info& kind) : kind_(kind) {}

    kind_builder& sprite(sprite_id picture) { return with(kind_.sprite, picture); }
    kind_builder& mask(sprite_id picture) { return with(kind_.mask, picture); }
    kind_builder& depth(int depth) { return with(kind_.depth, depth); }
    kind_builder& invisible() { return with(kind_.visible, false); }
    kind_builder& persistent() { return with(kind_.persistent, true); }
    /// Only there to be found: never drawn, animated or moved by a speed, so it costs nothing per step.
    kind_builder& terrain() { return with(kind_.terrain, true).invisible(); }

    /// Its instances are also found, counted and touched as these kinds, and as whatever those count as.
    template <class... Kinds>
    kind_builder& counts_as(Kinds... parents) {
        static_assert((std::is_base_of_v<class_of<Kinds>, Class> && ...), "it lacks the class of that parent");
        (kind_.parents.push_back(parents), ...);
        return *this;
    }

    /// Lets rooms set a field. See settings.h for the types.
    template <class Value, class Owner>
    requires(!std::is_function_v<Value>) kind_builder& setting(const char* name, Value Owner::*field) {
        return rule<Value>(name, [field](Class& self, Value value) { self.*field = std::move(value); });
    }
    /// Lets rooms call a function with a value.
    template <class Value, class Owner>
    kind_builder& setting(const char* name, void (Owner::*apply)(Value)) {
        using plain = std::remove_cvref_t<Value>;
        return rule<plain>(name, [apply](Class& self, plain value) { (self.*apply)(std::move(value)); });
    }

private:
    template <class Value>
    kind_builder& with(Value& field, Value value) {
        field = value;
        return *this;
    }
    template <class Value, class Apply>
    kind_builder& rule(const char* name, Apply apply) {
        kind_.settings.push_back({name, setting_form_of<Value>(), [apply](instance& self, const setting_value& value) {
                                      apply(static_cast<Class&>(self), setting_as<Value>(value));
                                  }});
        return *this;
    }

    kind_info& kind_;
};

/// All the kinds of a game. It is filled once, sealed, and then shared by any number of worlds.
class catalogue {
public:
    /// Every instance is made as `Class(arguments...)`, which lets one class serve the rows of a table.
    template <class Class = instance, class Kind, class... Arguments>
    kind_builder<Class> add(const Kind& kind, Arguments... arguments) {
        static_assert(std::is_base_of_v<class_of<Kind>, Class>, "the id promises another class");
        kind_info& added = enter(kind.name());
        added.make = [arguments...]() -> std::unique_ptr<instance> { return std::make_unique<Class>(arguments...); };
        added.handles = detail::events_of<Class>();
        return kind_builder<Class>{added};
    }

    /// A kind that others count as, and that has no instances of its own.
    template <class Kind>
    kind_builder<class_of<Kind>> add_parent(const Kind& kind) {
        return kind_builder<class_of<Kind>>{enter(kind.name())};
    }

    /// Works out what counts as what. Throws when a parent was never added.
    void seal();

    const kind_info* find(kind_id kind) const { return kinds_.find(kind); }
    const std::vector<std::unique_ptr<kind_info>>& all() const { return kinds_.all(); }

    /// Why an instance of that kind cannot take the setting, if it cannot.
    std::optional<std::string> check(kind_id kind, const setting& given, const assets& content) const;
    /// The setting has passed `check`.
    static void apply(instance& to, const setting& given);

private:
    kind_info& enter(std::string_view name);
    void add_lineage(kind_info& kind, const kind_info& ancestor);

    name_table<kind_info> kinds_;
};

}  // namespace engine
