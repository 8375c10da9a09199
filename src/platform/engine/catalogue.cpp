/*
 * Keeps the kinds of instances, works out which kinds each one counts as, and checks and applies
 * the settings given to instances. Kinds are entered first; seal then follows their parents, which
 * may have been entered in any order. A setting is looked up among the kind's own rules and then
 * among those common to all kinds. check words what is wrong with a setting, while apply relies on
 * the setting having passed that check.
 */
#include "platform/engine/catalogue.h"

#include "platform/engine/assets.h"

namespace engine {

namespace {

/// The settings that every kind takes.
const kind_info& every_kind() {
    // Built on first use and then shared, so pointers to its rules stay good.
    static const kind_info common = [] {
        kind_info kind;
        kind_builder<instance>{kind}
            .setting("hspeed", &instance::hspeed)
            .setting("vspeed", &instance::vspeed)
            .setting("sprite", &instance::set_sprite)
            .setting("frame", &instance::frame)
            .setting("frame_speed", &instance::frame_speed)
            .setting("depth", &instance::depth);
        for (const auto& [name, scale] : {std::pair{"xscale", &instance::xscale}, {"yscale", &instance::yscale}}) {
            const auto apply = [field = scale](instance& self, const setting_value& value) {
                // std::get throws when the value is not a number, which the rule's form lets check
                // find out beforehand.
                self.*field = std::get<double>(value);
            };
            kind.settings.push_back({name, {setting_form::number}, apply});
        }
        return kind;
    }();
    return common;
}

const setting_rule* rule_for(const kind_info& kind, const std::string& name) {
    // The kind's own rules come first, so a kind can replace a common setting by one of the same
    // name.
    for (const kind_info* source : {&kind, &every_kind()}) {
        const auto found = std::ranges::find(source->settings, name, &setting_rule::name);
        if (found != source->settings.end()) return &*found;
    }
    return nullptr;
}

/// What the value should have been, or nothing when it fits.
std::string misfit(setting_form form, const setting_value& value, const assets& content, const catalogue& kinds) {
    // Only the pointer that matches the value's type is set; the other two are null, and the cases
    // below rely on that.
    const auto* number = std::get_if<double>(&value);
    const auto* text = std::get_if<std::string>(&value);
    const auto* list = std::get_if<std::vector<double>>(&value);
    // An unknown sprite "ball" gives "the name of a sprite, and there is no ball". A value that is
    // not a text gives only the first half.
    const auto name_of = [&](const char* sort, bool known) {
        return known ? "" : std::string{"the name of a "} + sort + (text ? ", and there is no " + *text : "");
    };

    switch (form.sort) {
        // Infinities and values that are not numbers are refused here, before they can reach an
        // instance.
        case setting_form::number: return number && std::isfinite(*number) ? "" : "a number";
        case setting_form::whole_number: return number && *number == pixel(*number) ? "" : "a whole number";
        case setting_form::text: return text ? "" : "a text";
        case setting_form::sprite: return name_of("sprite", text && content.sprites.find(sprite_id{*text}));
        case setting_form::room: return name_of("room", text && content.rooms.find(room_id{*text}));
        case setting_form::kind: return name_of("kind", text && kinds.find(kind_id{*text}));
        case setting_form::list: break;
    }
    // No entry count means a list of any length but zero. A count of 3 accepts exactly three
    // numbers.
    if (form.entries == 0) return list && !list->empty() ? "" : "a list of numbers";
    return list && list->size() == form.entries ? "" : "a list of " + std::to_string(form.entries) + " numbers";
}

}  // namespace

kind_info& catalogue::enter(std::string_view name) {
    if (name.empty()) throw std::logic_error("a kind is added by an id that was not made from a literal");
    // The index is the number of kinds entered before, so this limit keeps it below most_kinds,
    // and the index can serve as a place in in_lineage.
    if (all().size() == kind_info::most_kinds) throw std::logic_error("there are too many kinds");
    kind_info& added =
        kinds_.add({.name = std::string{name}, .id = kind_id{name}, .index = static_cast<int>(all().size())});
    return added;
}

// Comes after the last enter, as a parent that cannot be found by now is an error. Each kind
// begins with itself, so it is the first entry of its own lineage.
void catalogue::seal() {
    for (const auto& kind : all()) add_lineage(*kind, *kind);
}

void catalogue::add_lineage(kind_info& kind, const kind_info& ancestor) {
    // Ends the search at an ancestor already counted. One that is reached through two parents is
    // listed once, and parents that form a circle do not recurse for ever.
    if (kind.counts_as(ancestor)) return;
    kind.in_lineage[ancestor.index] = true;
    // If a counts as b and b as c, the lineage of a is a, b, c: each parent is followed to its end
    // before the next one.
    kind.lineage.push_back(ancestor.index);
    for (const kind_id& parent : ancestor.parents) {
        const kind_info* found = find(parent);
        if (!found) throw std::logic_error(ancestor.name + " counts as " + parent.name() + ", which was never added");
        add_lineage(kind, *found);
    }
}

// Returns nothing when the setting fits, and otherwise the first problem found: the kind, then the
// setting's name, then its value.
std::optional<std::string> catalogue::check(kind_id kind, const setting& given, const assets& content) const {
    const kind_info* info = find(kind);
    if (!info) return "there is no such kind";
    const setting_rule* rule = rule_for(*info, given.name);
    if (!rule) return info->name + " has no setting " + given.name;
    const std::string wanted = misfit(rule->form, given.value, content, *this);
    if (wanted.empty()) return std::nullopt;
    return "the setting " + given.name + " of " + info->name + " is " + wanted;
}

// The rule is used without a test for null, so the setting must have passed check for this
// instance's kind.
void catalogue::apply(instance& to, const setting& given) { rule_for(to.info(), given.name)->apply(to, given.value); }

}  // namespace engine
