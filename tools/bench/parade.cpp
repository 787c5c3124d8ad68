/*
 * Works out where a crowd stands, in files of 15, and where its marchers go. The constructor only
 * fills `places`; laying the field and spawning are left to subclasses.
 */
#include "parade.h"

#include "platform/navigation.h"
#include "platform/physics.h"

namespace bench {

namespace {

constexpr int MARCHERS_IN_FILE = 9;
constexpr int FILE_LENGTH = 15;
constexpr float NEAR_END = 10;
constexpr float FAR_END = 23;

Parade::Place PlaceInFile(int rank, float x) {
    if (rank < MARCHERS_IN_FILE) return {Parade::Role::Marcher, {x, 0, NEAR_END + 1.5f * static_cast<float>(rank)}};
    const int fighter = rank - MARCHERS_IN_FILE;
    // The six fighters of a full file stand from z = 2 to 6.5, police and rioters in turn.
    return {fighter % 2 == 0 ? Parade::Role::Policeman : Parade::Role::Rioter,
            {x, 0, 0.9f * static_cast<float>(fighter) + 2}};
}

}  // namespace

Parade::Parade(int headCount) {
    const float files = std::ceil(static_cast<float>(headCount) / FILE_LENGTH);
    for (int i = 0; i < headCount; ++i) {
        const int file = i / FILE_LENGTH;
        // Centres the files on x = 0: 150 people make 10 files, from -4.5 to 4.5.
        places.push_back(PlaceInFile(i % FILE_LENGTH, static_cast<float>(file) - (files - 1) / 2));
    }
}

void Parade::LayField() const {
    const Ref<Object> field = Object::Create("Field");
    field->layer = Layer::Ground;
    const Ref<BoxCollider> ground = field->Add<BoxCollider>();
    ground->SetCenter({0, -0.5f, 13});
    // Reaches 1 beyond the outer files, and needs at least one place. The top lies at y = 0.
    ground->SetSize({2 * (places.back().position.x + 1), 1, 32});
    field->Add<NavSurface>()->Build();
}

Vec3 Parade::FirstGoal(Vec3 start) { return {start.x, 0, NEAR_END}; }

Vec3 Parade::NextGoal(Vec3 position, Vec3 goal) {
    // Taking the goal from the sum of both ends swaps them: 33 - 10 = 23, and 33 - 23 = 10.
    if (std::abs(position.z - goal.z) < 1.5f) goal.z = NEAR_END + FAR_END - goal.z;
    return goal;
}

}  // namespace bench
