/*
 * Copies parsed JSON into plain records. The three functions at the end each make a default record
 * and hand it to Mapper, whose Map skips nulls and otherwise calls the Fill overload for the
 * field's type. A Fill for a record makes a new Mapper on the nested object, so the work recurses
 * down to text, numbers and flags.
 */
#include "state/content/ContentJson.h"

#include "backend/JsonTree.h"

namespace Tumbo {
namespace {

using namespace Backend;

/// Fills fields from the members of one JSON object.
class Mapper {
public:
    // Keeps a reference, so the JSON must outlive the Mapper.
    explicit Mapper(const Json& object) : object(object) {}

    template <class T>
    const Mapper& operator()(const char* name, T& field) const {
        if (const Json* member = FindMember(object, name))
            Map(*member, field);
        // Returning itself lets calls be chained, one for each member.
        return *this;
    }

    template <class T>
    static void Map(const Json& json, T& field) {
        // For a null, an optional stays empty and a number keeps its default.
        if (!json.is_null())
            Fill(json, field);
    }

private:
    static void Fill(const Json& json, std::string& text) { text = AsText(json); }
    static void Fill(const Json& json, int& number) { number = AsInt(json); }
    static void Fill(const Json& json, float& number) { number = static_cast<float>(AsDouble(json)); }
    static void Fill(const Json& json, bool& flag) { flag = AsBool(json); }

    template <class T>
    static void Fill(const Json& json, std::optional<T>& record) {
        // The record is created before it is filled, so an empty object still gives a present
        // record with default fields.
        Fill(json, record.emplace());
    }

    /// An object serves as well as an array: its members are taken in order, and their names are not used.
    template <class T>
    static void Fill(const Json& json, std::vector<T>& list) {
        // The element is added before Map looks at the child, so a null child leaves a default
        // element and later ones keep their places: [4, null, 7] gives 4, 0, 7.
        for (const Json& child : json)
            Map(child, list.emplace_back());
    }

    static void Fill(const Json& json, GpsJSON& r) { Mapper{json}("lat", r.lat)("lon", r.lon); }

    static void Fill(const Json& json, SponsorJSON& r) {
        Mapper{json}("imgURL", r.imgURL)("name", r.name)("visitURL", r.visitURL);
    }

    static void Fill(const Json& json, AreaListJSONHub& r) {
        const Mapper map(json);
        map("id", r.id)("title", r.title)("GPS", r.GPS)("sponsor", r.sponsor);
        map("goldIndices", r.goldIndices)("totalLevelCount", r.totalLevelCount)("InGameYOffset", r.InGameYOffset);
    }

    static void Fill(const Json& json, JsonReward& r) {
        const Mapper map(json);
        map("diamonds", r.diamonds)("lifeReward", r.lifeReward);
        map("teaTableReward", r.teaTableReward)("voucherReward", r.voucherReward);
    }

    /// Leaves "Content" alone: the content store's has another shape, which is JsonReward's.
    static void Fill(const Json& json, AreaListJSONTreasure& r) {
        Mapper{json}("id", r.id)("title", r.title)("GPS", r.GPS)("sponsor", r.sponsor)("unlockPrice", r.unlockPrice);
    }

    static void Fill(const Json& json, AreaListJSONInfoContent& r) { Mapper{json}("Header", r.Header)("Body", r.Body); }

    static void Fill(const Json& json, AreaListJSONInfoPoint& r) {
        Mapper{json}("id", r.id)("GPS", r.GPS)("Content", r.Content);
    }

    static void Fill(const Json& json, AllLevelInfoJSON& r) {
        Mapper{json}("id", r.id)("title", r.title)("isGolden", r.isGolden)("sponsor", r.sponsor);
    }

    const Json& object;
};

} // namespace

AreaListJSONArea MapArea(const Json& json) {
    AreaListJSONArea area;
    // Member, unlike FindMember, is for members that must be there; a null value is still accepted
    // and leaves the default.
    Mapper::Map(Member(json, "id"), area.id);
    Mapper::Map(Member(json, "title"), area.title);
    Mapper::Map(Member(json, "GPS"), area.GPS);
    Mapper::Map(Member(json, "sponsor"), area.sponsor);
    Mapper::Map(Member(json, "hubList"), area.hubList);
    Mapper::Map(Member(json, "treasureChestList"), area.treasureChestList);
    Mapper::Map(Member(json, "infoPointList"), area.infoPointList);
    return area;
}

AllLevelInfoJSON MapLevelInfo(const Json& json) {
    AllLevelInfoJSON info;
    Mapper::Map(json, info);
    return info;
}

JsonReward MapReward(const Json& json) {
    JsonReward reward;
    Mapper::Map(json, reward);
    return reward;
}

} // namespace Tumbo
