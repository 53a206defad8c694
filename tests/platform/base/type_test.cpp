/*
 * Exercises runtime type descriptions on a small family of vehicles. The macros record fields,
 * methods and callbacks for each type, and the tests reach them through TypeOf or FindType, then
 * work on objects by address: reading, invoking, copying, casting and remapping references. Engine
 * joins the awkward cases, with an undescribed base, a second base and a virtual one. Descriptions
 * are shared by the whole process, so an enum member declared in one test stays declared for the
 * tests after it.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/ordered_map.h"

namespace Brantel::TypeTest {

using testing::ElementsAre;

enum class Gear { Reverse = -1, Neutral, Drive = 5 };
DESCRIBE_ENUM(Gear, Reverse, Neutral, Drive);

// Both is Head and Tail together, and the bit of value 4 has no name. The naming test relies on
// both facts.
enum class Lamps : uint8_t { None = 0, Head = 1, Tail = 2, Both = 3, Cab = 8 };
DESCRIBE_FLAGS(Lamps, None, Head, Tail, Both, Cab);

// Attached to a field in its description and found again by its C++ type, as
// attributes.Find<Unit>() does for the speed.
struct Unit : Attribute {
    explicit Unit(std::string unit) : name(std::move(unit)) {}
    std::string name;
};

// Has no description and cannot be constructed, so asking its type to create one throws. Engine
// inherits it virtually, which rules out a static_cast from IHorn back to Engine: the way back has
// to be found at run time.
struct IHorn {
    virtual ~IHorn() = default;
    virtual int Pitch() const = 0;
};

// Not an Object, but its virtual destructor makes it polymorphic, so the full type of an Engine
// can be recovered from a reference to its Painted part.
struct Painted {
    virtual ~Painted() = default;
    void Repaint(std::string_view name) { Paint = name; }
    void OnChanged() { ++changes; }

    std::string Paint;
    int changes = 0;
};
DESCRIBE(Painted) {
    FIELD(Paint, "colour");
    METHOD(Repaint);
    ON_CHANGED(OnChanged);
}

class Vehicle : public Object {
public:
    float Speed() const { return _speed; }
    void Set(float speed) { _speed = speed; }
    void Set() { _speed = 1; }

    // Left out of the description on purpose of the copy test: an undescribed member is not
    // carried over by Copy.
    int loads = 0;

private:
    // The description names the private _speed and OnLoaded, so the class has to grant it access
    // from inside.
    DESCRIBED(Vehicle);
    void OnLoaded() { ++loads; }

    float _speed = 2;
};
DESCRIBE(Vehicle) {
    // The key drops the leading underscore and becomes "speed". The marker does not hide the field
    // from Fields().
    FIELD(_speed, Unit("m/s"), NonSerializedMarker());
    // Set has two overloads, so its name alone is ambiguous; the signature picks the one that
    // takes a float.
    METHOD_OVERLOAD(Set, void(float));
    AFTER_LOAD(OnLoaded);
}

// Holds a list of its own type, so describing it leads back to itself, and a walk over its
// references has to go down through each level of Spares.
struct Coupling {
    Ref<Vehicle> Other;
    std::vector<Coupling> Spares;
};
DESCRIBE(Coupling) {
    FIELD(Other);
    FIELD(Spares);
}

// Stands between Engine and Vehicle without a description. Lookups pass through it: Engine reports
// Vehicle as its base, and a plain object of this type reflects as a Vehicle.
struct UndescribedVehicle : Vehicle {};

// Painted is a second base, so its members do not start at the Engine's own address. Whatever
// reaches them from an Engine pointer has to shift the address first.
struct Engine : UndescribedVehicle, Painted, virtual IHorn {
    int Pitch() const override { return 440; }

    OrderedMap<Gear, std::optional<Coupling>> Couplings;
    Shared<Painted> Tender;
    Ref<IHorn> Horn;
    DateTime Built;
};
DESCRIBE(Engine) {
    FIELD(Couplings);
    FIELD(Tender);
    FIELD(Horn);
    FIELD(Built);
}

template <class T>
struct Crate {
    T Content{};
};
template <class T>
void DescribeType(TypeBuilder<Crate<T>>& type) {
    FIELD(Content);
}
REGISTER_TYPE(Crate<int>);
// Unit* is a field type without a description, which gives FindUndescribedTypes something to
// report.
REGISTER_TYPE(Crate<Unit*>);

// Evaluated while namespace-scope variables are still being initialised, when the order between
// translation units is not fixed. The count is right only if TypeOf can complete a description on
// demand, bases included.
const size_t kFieldsSeenDuringStaticInitialisation = TypeOf<Engine>().Fields().size();

TEST(Type, InheritsMembersThroughUndescribedAndSecondBases) {
    const TypeInfo& type = TypeOf<Engine>();
    std::vector<std::string_view> keys;
    for (const FieldInfo& field : type.Fields()) {
        keys.push_back(field.Key());
    }
    // Inherited fields come first, in the order of the bases, then the type's own. "colour" is the
    // key given in the description in place of the member's name.
    EXPECT_THAT(keys, ElementsAre("speed", "colour", "Couplings", "Tender", "Horn", "Built"));
    EXPECT_EQ(kFieldsSeenDuringStaticInitialisation, keys.size());
    EXPECT_EQ(type.Base(), &TypeOf<Vehicle>());
    EXPECT_EQ(type.FindField("SPEED")->attributes.Find<Unit>()->name, "m/s");

    Engine engine;
    const std::string red = "red";
    const float speed = 7;
    // Arguments are passed by address. A std::string serves the string_view parameter of Repaint,
    // and the method, declared on the second base, still receives the right object.
    type.FindMethod("Repaint")->Invoke(&engine, &red);
    type.FindMethod("Set")->Invoke(&engine, &speed);
    // Vehicle declares the load callback and Painted the change callback. Called through Engine's
    // type, each must run once on its own base, hence the two counts of 1 below.
    type.AfterLoad(&engine);
    type.NotifyChanged(&engine);
    EXPECT_EQ(type.FindField("colour")->Address(&engine), &engine.Paint);
    EXPECT_EQ(engine.Paint, "red");
    EXPECT_EQ(engine.Speed(), 7);
    EXPECT_EQ(engine.loads, 1);
    EXPECT_EQ(engine.changes, 1);
}

TEST(Type, CreatesByNameAndCastsBetweenBases) {
    ASSERT_EQ(FindType("Brantel.TypeTest.Engine"), &TypeOf<Engine>());
    EXPECT_EQ(FindType("Crate<int>"), &TypeOf<Crate<int>>());
    EXPECT_EQ(FindType("UndescribedVehicle"), nullptr);

    const TypedValue value = FindType("Engine")->Create();
    const Shared<IHorn> horn = value.As<IHorn>();
    EXPECT_EQ(horn->Pitch(), 440);
    // From the virtual base, Reflect finds its way back to the address of the whole object.
    EXPECT_EQ(Reflect(*horn).address, value.Address());
    EXPECT_EQ(Reflect(*value.As<Painted>()).type, &TypeOf<Engine>());
    EXPECT_FALSE(value.As<Coupling>());

    const UndescribedVehicle plain;
    EXPECT_EQ(Reflect<Object>(plain).type, &TypeOf<Vehicle>());
    EXPECT_THROW(TypeOf<IHorn>().Create(), InvalidOperationException);
}

TEST(Type, HandlesRefuseTargetsOfAnotherType) {
    Engine engine;
    Vehicle cart;
    EXPECT_TRUE(TypeOf<Ref<IHorn>>().SetRef(&engine.Horn, &engine));
    // A Vehicle is no IHorn, so the call is refused and the handle keeps the engine set just
    // before.
    EXPECT_FALSE(TypeOf<Ref<IHorn>>().SetRef(&engine.Horn, &cart));
    EXPECT_EQ(TypeOf<Ref<IHorn>>().GetRef(&engine.Horn), &engine);

    const TypeInfo& shared = TypeOf<Shared<Painted>>();
    EXPECT_TRUE(shared.SetShared(&engine.Tender, TypeOf<Engine>().Create()));
    EXPECT_FALSE(shared.SetShared(&engine.Tender, TypeOf<Vehicle>().Create()));
    EXPECT_EQ(shared.GetShared(&engine.Tender).As<Engine>(), engine.Tender.As<Engine>());
}

TEST(Type, CopiesAndRemapsNestedRefs) {
    Engine original;
    Vehicle outsider;
    // The reference to the original itself lies three containers deep: map, optional, then list.
    // Drive goes in before Reverse although its number is larger, so the key check below tells
    // insertion order from sorted order.
    original.Couplings[Gear::Drive] = Coupling{&outsider, {Coupling{&original}}};
    original.Couplings[Gear::Reverse] = std::nullopt;
    original.Tender = MakeShared<Painted>();
    original.Built = DateTime::Utc(1999, 1, 2);
    original.loads = 3;

    Engine copy;
    // An entry that the original lacks, which Copy must remove: the map is replaced, not merged.
    copy.Couplings[Gear::Neutral] = Coupling();
    TypeOf<Engine>().Copy(&copy, &original);
    // The copy still points at the original after Copy. The function turns that one target into
    // the copy and hands back any other unchanged, so the outsider stays.
    TypeOf<Engine>().RemapRefs(&copy, [&](Object* target) { return target == &original ? &copy : target; });

    EXPECT_THAT(copy.Couplings.Keys(), ElementsAre(Gear::Drive, Gear::Reverse));
    EXPECT_EQ(copy.Couplings[Gear::Drive]->Other.Get(), &outsider);
    EXPECT_EQ(copy.Couplings[Gear::Drive]->Spares.at(0).Other.Get(), &copy);
    EXPECT_EQ(original.Couplings[Gear::Drive]->Spares.at(0).Other.Get(), &original);
    // A shared handle is copied as a handle, so both engines hold the same Painted.
    EXPECT_EQ(copy.Tender, original.Tender);
    EXPECT_EQ(copy.Built, original.Built);
    EXPECT_EQ(copy.loads, 0);
}

TEST(Type, NamesEnumsBothWays) {
    EXPECT_EQ(EnumName(Gear::Reverse), "Reverse");
    EXPECT_EQ(EnumName(Gear(4)), "4");
    // 11 is 8 + 3, and Both covers the 3 with one name instead of Head and Tail. 5 is 4 + 1, and
    // as 4 has no name the whole value is written as a number.
    EXPECT_EQ(EnumName(Lamps(11)), "Both, Cab");
    EXPECT_EQ(EnumName(Lamps(5)), "5");
    EXPECT_EQ(ParseEnum<Gear>("drive"), Gear::Drive);
    EXPECT_EQ(ParseEnum<Gear>(" -1"), Gear::Reverse);
    EXPECT_EQ(ParseEnum<Lamps>("head , Cab"), Lamps(9));
    EXPECT_EQ(ParseEnum<Gear>("drive", NameMatch::Exact), std::nullopt);
    // An empty part after a comma spoils the whole list, and 256 and -1 do not fit the uint8_t
    // beneath Lamps.
    for (const char* bad : {"", "Head,", "Roof", "256", "-1"}) {
        EXPECT_EQ(ParseEnum<Lamps>(bad), std::nullopt) << bad;
    }
}

// A kind that code declares by name takes its number from the name, past the described ones, so that stored numbers
// keep to it from build to build; the two last names share a hash.
TEST(Type, DeclaresEnumMembersByName) {
    const TypeInfo& gear = TypeOf<Gear>();
    const int64_t overdrive = gear.DeclareMember("Overdrive");
    EXPECT_EQ(overdrive, 708482005);
    EXPECT_EQ(gear.DeclareMember("overdrive"), overdrive);
    EXPECT_EQ(gear.DeclareMember("DRIVE"), 5);
    EXPECT_EQ(EnumName(static_cast<Gear>(overdrive)), "Overdrive");
    EXPECT_EQ(ParseEnum<Gear>("OVERDRIVE"), static_cast<Gear>(overdrive));
    Gear read = Gear::Neutral;
    EXPECT_TRUE(gear.FromText(&read, "Overdrive"));
    EXPECT_EQ(gear.ToText(&read), "Overdrive");
    // Has to come before the declarations below, which add members with larger numbers.
    EXPECT_EQ(gear.Members().back().name, "Overdrive");
    EXPECT_EQ(gear.Members().front().name, "Reverse");

    EXPECT_EQ(gear.DeclareMember("Gear229599"), 1912609666);
    // The hash already belongs to Gear229599, so this name takes the next number up. Declaring the
    // two in the other order would swap their numbers.
    EXPECT_EQ(gear.DeclareMember("Gear432382"), 1912609667);
    EXPECT_EQ(EnumName(Gear(1912609667)), "Gear432382");

    // As names these would be ambiguous when read back: nothing, a number, and a list.
    for (const char* bad : {"", "7", "Low, High"}) {
        EXPECT_THROW(gear.DeclareMember(bad), ArgumentException) << bad;
    }
    EXPECT_THROW(TypeOf<Lamps>().DeclareMember("Fog"), InvalidOperationException);
}

TEST(Type, NumbersStayInRange) {
    int8_t small = 1;
    // A failed parse leaves the target as it was, while SetNumber below clamps: -1e30 becomes
    // -128, the least int8_t.
    EXPECT_FALSE(TypeOf<int8_t>().FromText(&small, "128"));
    EXPECT_EQ(small, 1);
    TypeOf<int8_t>().SetNumber(&small, -1e30);
    EXPECT_EQ(small, -128);
    EXPECT_FALSE(TypeOf<uint64_t>().CanHold(-1));
    EXPECT_TRUE(TypeOf<uint32_t>().CanHold(4'294'967'295));
}

// Each family of values has its own descriptor: one that fell back to the general one would read as a class.
TEST(Type, EveryFamilyOfValuesHasItsOwnKind) {
    const struct {
        const TypeInfo& type;
        TypeKind kind;
    } cases[] = {
        {TypeOf<bool>(), TypeKind::Bool},
        {TypeOf<int16_t>(), TypeKind::Int16},
        {TypeOf<uint64_t>(), TypeKind::UInt64},
        {TypeOf<char16_t>(), TypeKind::Char},
        {TypeOf<float>(), TypeKind::Float},
        {TypeOf<double>(), TypeKind::Double},
        {TypeOf<std::string>(), TypeKind::String},
        {TypeOf<Gear>(), TypeKind::Enum},
        {TypeOf<std::optional<Coupling>>(), TypeKind::Optional},
        {TypeOf<std::vector<int>>(), TypeKind::List},
        {TypeOf<std::deque<bool>>(), TypeKind::List},
        {TypeOf<std::map<std::string, int>>(), TypeKind::Map},
        {TypeOf<OrderedMap<Gear, std::optional<Coupling>>>(), TypeKind::Map},
        {TypeOf<Shared<Painted>>(), TypeKind::Shared},
        {TypeOf<Shared<const Painted>>(), TypeKind::Shared},
        {TypeOf<Ref<IHorn>>(), TypeKind::Ref},
        {TypeOf<Coupling>(), TypeKind::Class},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.Kind(), c.kind) << c.type.Name();
    }
}

TEST(Type, ListsFieldsOfUndescribedTypes) {
    EXPECT_THAT(FindUndescribedTypes(), testing::Contains(testing::HasSubstr("Content: Brantel.TypeTest.Unit*")));
}

}  // namespace Brantel::TypeTest
