/*
 * Registers two small types of its own and loads JSON through them, to check how templates and
 * assets extend, refer to and call each other, and how bad data is reported. The fixture supplies
 * one asset library and one template, which the tests extend or spoil in a single place. Two
 * suites without a world follow, for number conversions with the random generator and for date
 * parsing.
 */
#include <climits>

#include "platform/fields.h"
#include "platform/random.h"
#include "support/test_world.h"

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// `next` refers to the type itself, so that one library entry can point to another.
struct Price : Asset {
    void Describe(Fields& f) override {
        f("coins", coins).AtLeast(0);
        f("next", next).Optional();
    }
    int coins = 1;
    Ref<Price> next;
};

// Has one field for each kind of value that the fault table below spoils. `price` is the only
// optional reference; `sign` has to be given, so a null there is refused.
struct Stall : Component {
    void Describe(Fields& f) override {
        f("stock", stock);
        f("ease", ease);
        f("color", color);
        f("price", price).Optional();
        f("sign", sign);
        f("onSale", onSale);
    }
    // Makes Sell callable by name from data, as in "@Fish:Sell".
    void Expose(Methods& m) override { m("Sell", this, &Stall::Sell); }
    void Sell(int count) { stock -= count; }

    int stock = 0;
    Ease ease{};
    Color color;
    Ref<Price> price;
    Ref<Object> sign;
    BindableEvent<int> onSale;
};

struct AssetsTest : TestWorld {
    AssetsTest() {
        KnownTypes().Add<Price, Stall>();
        // The two entries need each other: "low" points to "high", which extends "low" and
        // replaces its coins. They have to load all the same.
        AddFile(
            "data/prices.json",
            R"({"type": "Price", "library": {"low": {"coins": 2, "next": "#high"}, "high": {"extends": "#low", "coins": 9}}})");
        AddFile(
            "templates/stall.json",
            R"({"Stall": {"stock": 10, "sign": "Sign", "price": "data/prices#low"}, "children": {"Sign": {}, "Roof": {}}})");
    }
};

}  // namespace

TEST_F(AssetsTest, TemplatesExtendPlaceAndReferToEachOther) {
    const Ref<Object> market = Make(R"({"layer": "Ground", "children": {
        "Fruit": {"extends": "templates/stall", "Stall": {"onSale": ["@Fish:Sell", {"call": "@Sign:SetActive", "with": false}]}},
        "Fish": {"extends": "templates/stall", "Stall": {"stock": 5, "price": {"coins": 7}}, "children": {"Roof": null}}}})");
    const Ref<Stall> fruit = market->Find("Fruit")->Get<Stall>(), fish = market->Find("Fish")->Get<Stall>();
    EXPECT_EQ(fruit->price->next->coins, 9);
    EXPECT_EQ(fish->price->coins, 7);
    // The name "Sign" is looked up from the stall that uses it, so each stall gets its own sign
    // and not its neighbour's.
    EXPECT_EQ(fish->sign, market->Find("Fish/Sign"));
    // Neither the template nor the stall sets a layer; it comes from the market above them.
    EXPECT_EQ(fish->sign->layer, Layer::Ground);
    // A null in the data removes a child that the template would have added.
    EXPECT_FALSE(market->Find("Fish/Roof"));

    // Clear must leave the calls bound in the data alone. The event's 3 is then passed on to Sell,
    // 5 - 3 = 2, while the sign gets its fixed `false`.
    fruit->onSale.Clear();
    fruit->onSale(3);
    EXPECT_EQ(fish->stock, 2);
    EXPECT_FALSE(fruit->sign->IsActive());
}

TEST_F(AssetsTest, EachFaultNamesItsFileObjectAndField) {
    // Each pair holds the one faulty entry for the shop and the message it must cause, starting at
    // the field's path. The palette stands here twice: named directly it is found but has the
    // wrong type, while a path that climbs out with ".." counts as missing.
    const std::pair<std::string, std::string> faults[] = {
        {R"("Stal": {})", "Stal: is not a type of component"},
        {R"("positon": 1)", "positon: is not a known field"},
        {R"("Stall": {"stok": 1})", "Stall.stok: is not a known field"},
        {R"("Stall": {"stock": "many"})", "Stall.stock: must be a number"},
        {R"("Stall": {"stock": 1.5})", "Stall.stock: must be a whole number"},
        {R"("Stall": {"ease": "Wobbly"})", "Stall.ease: must be one of Linear"},
        {R"("Stall": {"color": "bleu"})", "Stall.color: \"bleu\""},
        {R"("Stall": {"sign": "Flag"})", "Stall.sign: there is no object \"Flag\""},
        {R"("Stall": {"sign": null})", "Stall.sign: is required"},
        {R"("Stall": {"price": "data/free"})", "Stall.price: data/free: does not exist"},
        {R"("Stall": {"price": "../assets/data/palette"})", "Stall.price: ../assets/data/palette: does not exist"},
        {R"("Stall": {"price": "data/palette"})", "Stall.price: \"data/palette\" gives no Price"},
        {R"("Stall": {"price": {"coins": -1}})", "Stall.price.coins: must be at least 0"},
        {R"("Stall": {"onSale": [".:Buy"]})", "Stall.onSale[0]: town/Shop has no method Buy"},
        {R"("Stall": {"onSale": [".:SetActive"]})", "Stall.onSale[0]: the arguments of SetActive do not fit"},
    };
    for (const auto& [json, message] : faults) {
        // The shop extends a valid stall, so the added entry is its only fault. For "stok" the
        // message must contain "object town/Shop: field Stall.stok: is not a known field".
        const std::string town =
            R"({"name": "town", "children": {"Shop": {"extends": "templates/stall", )" + json + "}}}";
        EXPECT_THAT([&] { Make(town); },
                    ThrowsMessage<AssetError>(
                        AllOf(HasSubstr("templates/test"), HasSubstr("object town/Shop: field " + message))));
    }
}

TEST_F(AssetsTest, FilesThatCannotBeReadAreRefused) {
    // The circle runs through a child: hen holds an egg, and egg extends hen. Without the check,
    // loading would never end.
    AddFile("templates/hen.json", R"({"children": {"Egg": {"extends": "templates/egg"}}})");
    AddFile("templates/egg.json", R"({"extends": "templates/hen"})");
    const auto refusal = [](const char* why) { return ThrowsMessage<AssetError>(HasSubstr(why)); };
    EXPECT_THAT([] { Assets::Load<Template>("templates/hen"); }, refusal("templates/hen: extends itself"));
    EXPECT_THAT([&] { Make(R"({"scale": 1, "scale": 2})"); }, refusal("stands twice"));
    EXPECT_THAT([&] { Make("{\n\"scale\": }"); }, refusal("line 2"));
    EXPECT_THAT([&] { MakeAsset<Price>(R"({"type": "Prize"})"); }, refusal("\"Prize\" is not a type of asset"));
}

TEST(Numbers, ConversionsSaturateAndTheGeneratorKeepsItsBounds) {
    // A plain cast of a value outside the range of int is undefined in C++, so the conversion has
    // to stop at the limits and give 0 for NAN.
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt(-1e30), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    // A half is not always rounded up here; std::round would give 3.
    EXPECT_EQ(RoundToInt(2.5), 2);

    Generator generator(0);
    // Pins the first draw for seed 0, so a change to the generator's sequence is noticed.
    EXPECT_EQ(generator.Range(0, 1 << 16), 0xe220);  // the same on every machine
    EXPECT_EQ(generator.Range(4, 4), 4);
    for (int i = 0; i < 1000; ++i) {
        // Bounds in reverse order are accepted, and both ends may be returned.
        EXPECT_THAT(generator.Range(3.f, -1.f), AllOf(testing::Ge(-1), testing::Le(3)));
        // The upper bound of whole numbers is left out. This range is 2^31 wide, more than an int
        // can hold.
        EXPECT_LT(generator.Range(INT_MIN, 0), 0);
    }
}

TEST(Dates, OnlyTheInvariantFormOfARealDateParses) {
    EXPECT_EQ(DateTime::Parse("02/29/2024 23:59:59"), DateTime::Of(2024, 2, 29, 23, 59, 59));
    // In turn: nothing, a leap day in a common year, another order and separator, an hour past 23,
    // and words exactly as long as a real date, so a check of the length alone is not enough.
    for (const char* text :
         {"", "02/29/2025 23:59:59", "26.12.2026 10:00:00", "12/26/2026 24:00:00", "soon, very soon now"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}
