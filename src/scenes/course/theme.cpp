/*
 * Holds the look of each setting as plain data: colours, light, air and the names of the props to
 * scatter. Four functions each fill one theme, and a lookup builds them all on first use and then
 * hands out references. Fields that a theme leaves out keep the defaults of the struct, so a new
 * default there changes the themes that do not set it. The prop names are looked up later, so each
 * must match a row in a prop table.
 */
#include "scenes/course/theme.h"

namespace pg {
namespace {

// Sets no atmosphere and no density for tall props, so it uses the defaults, 0.5 per square unit
// for the latter. Repeated names weigh the draw: of seven tall entries three are pine, two oak,
// one birch and one blossom. Its far trees are twice the default size, 0.8 against 0.4.
CourseTheme Woods() {
  // Named fields must come in the order in which the struct declares them, or the code does not
  // compile. The floors need an extra pair of braces, one for the array class and one for the
  // array within it, and their order is that of the paving values.
  return {.floors = {{{Rgb(0x48cb68), Rgb(0x39b95a)}, {Rgb(0xdca766), Rgb(0xcb9354)}, {Rgb(0x9be05a), Rgb(0x88d24b)}}},
          .rail = {Rgb(0xfff3dc), Rgb(0xf2683c)},
          .post = Rgb(0xffc23a),
          .foundation = {Rgb(0xc9c2b4), Rgb(0xaea698)},
          .legs = Rgb(0x8d5c35),
          .flag = Rgb(0xee4553),
          .ground = Rgb(0x8ad35c),
          .groundPatch = Rgb(0x79c751),
          .groundEdge = Rgb(0x62ae43),
          .cliff = {Rgb(0xa8744a), Rgb(0x7f5a41)},
          .sunColor = {1, 0.96f, 0.86f, 1},
          .sunAngles = {50, -48, 0},
          .cloud = Rgb(0xffffff),
          .weather = ParticleSettings{.rate = 5,
                                      .direction = {1, -0.6f, 0},
                                      .lifetime = {4, 6},
                                      .speed = {0.15f, 0.3f},
                                      .size = {0.018f, 0.028f},
                                      .spin = {60, 200},
                                      .colors = {Rgb(0xffc1d9), Rgb(0xfff3b0)},
                                      .shape = ParticleShape::kSquare},
          .tall = {"pine", "pine", "pine", "oak", "oak", "birch", "blossom"},
          .medium = {"bush", "bush", "berries", "rock", "toadstool", "stump", "log"},
          .small = {"flowers", "flowers", "flowers", "grass", "grass", "mushrooms", "pebbles"},
          .horizon = "pine",
          .farTreeScale = 0.8f};
}

// The one theme with a sea. That flag adds the water, keeps clouds above the course and sets far
// islands at sea level instead of at random heights. It has no weather, so the optional stays
// empty. With 0.4 tall props per square unit, the cap of 26 is reached at 65 square units of land,
// against 52 at the default density.
CourseTheme Cove() {
  // The sky has the same colour at the horizon and at the bottom, so there is no visible band
  // below the horizon.
  return {.floors = {{{Rgb(0x3fcf86), Rgb(0x31bd77)}, {Rgb(0xd9a05e), Rgb(0xc48a4c)}, {Rgb(0xf3b880), Rgb(0xe8a76d)}}},
          .rail = {Rgb(0xfffaf0), Rgb(0x2b7fe8)},
          .post = Rgb(0xee4553),
          .foundation = {Rgb(0xe3c392), Rgb(0xcfab78)},
          .legs = Rgb(0x7a4e2e),
          .flag = Rgb(0xee4553),
          .ground = Rgb(0xfbe3a4),
          .groundPatch = Rgb(0xf3d58f),
          .groundEdge = Rgb(0xe6c581),
          .cliff = {Rgb(0xeafcff), Rgb(0x63e0e0)},
          .sea = true,
          .atmosphere = {.skyTop = Rgb(0x2592f0),
                         .skyHorizon = Rgb(0xc4f0fb),
                         .skyBottom = Rgb(0xc4f0fb),
                         .fogStart = 12,
                         .fogEnd = 85},
          .sunColor = {1, 0.96f, 0.84f, 1},
          .sunAngles = {54, 42, 0},
          .cloud = Rgb(0xffffff),
          .tall = {"palm"},
          .tallPerSquareUnit = 0.4f,
          .medium = {"fern", "fern", "fern", "rock", "cargo", "parasol"},
          .small = {"starfish", "shell", "reeds", "reeds", "pebbles", "crab"},
          .horizon = "volcano"};
}

// Has a single tall prop, so every draw for that tier gives a fir, and variety comes from its
// variant, scale and heading. The far islands carry firs at the default scale of 0.4 round a peak.
// The snowfall is dense: a rate of 40 with lives of 3 to 4 keeps about 140 flakes in the air over
// a hole.
CourseTheme Snow() {
  return {.floors = {{{Rgb(0x62bdf2), Rgb(0x50aeea)}, {Rgb(0xbd8b60), Rgb(0xab7950)}, {Rgb(0xb5effa), Rgb(0x9ce2f4)}}},
          .rail = {Rgb(0xffffff), Rgb(0xe83a52)},
          .post = Rgb(0x2fae6b),
          .foundation = {Rgb(0xbfe2f7), Rgb(0x9ccbee)},
          .legs = Rgb(0x6f4a31),
          .flag = Rgb(0xffa01e),
          .ground = Rgb(0xf1f6ff),
          .groundPatch = Rgb(0xe0ecfc),
          .groundEdge = Rgb(0xe4effd),
          .cliff = {Rgb(0x93c8ee), Rgb(0x6a86b8)},
          .atmosphere = {.skyTop = Rgb(0x4a7fe6),
                         .skyHorizon = Rgb(0xe2e4ff),
                         .skyBottom = Rgb(0xaac6f7),
                         .ambientSky = {0.62f, 0.69f, 0.86f, 1},
                         .ambientGround = {0.66f, 0.69f, 0.80f, 1}},
          .sunColor = {1, 0.92f, 0.76f, 1},
          .sunAngles = {42, -55, 0},
          .cloud = Rgb(0xffffff),
          .weather = ParticleSettings{.rate = 40,
                                      .direction = {0.3f, -1, 0},
                                      .lifetime = {3, 4},
                                      .speed = {0.2f, 0.35f},
                                      .size = {0.015f, 0.03f},
                                      .endTint = {1, 1, 1, 0.4f},
                                      .shape = ParticleShape::kDisc},
          .tall = {"fir"},
          .medium = {"snowyRock", "snowyRock", "crystals", "crystals", "drift", "sapling", "candyCane"},
          .small = {"snowballs", "shard", "shard", "gift", "holly"},
          .horizon = "peak"};
}

// Tall props are sparsest here, at 0.3 per square unit, so 40 square units of land ask for 12. The
// red of the sunlight is above 1, which makes it stronger than full white in that channel. The
// sparks give a spread but no direction, so they take the default one, and they are drawn
// additively.
CourseTheme Foundry() {
  // This theme alone sets a rail glow, which lights the dark stripes of the rail.
  return {.floors = {{{Rgb(0x3fb3b0), Rgb(0x34a09f)}, {Rgb(0x939db8), Rgb(0x808aa6)}, {Rgb(0xe3a24d), Rgb(0xd18f3e)}}},
          .rail = {Rgb(0x3b3a52), Rgb(0xffc02e)},
          .railGlow = 0.45f,
          .post = Rgb(0xff7a2e),
          .foundation = {Rgb(0xb0584a), Rgb(0x93463f)},
          .legs = Rgb(0x4a4861),
          .flag = Rgb(0x6dffb0),
          .ground = Rgb(0x6d5a7c),
          .groundPatch = Rgb(0x5f4e70),
          .groundEdge = Rgb(0x524263),
          .cliff = {Rgb(0x594360), Rgb(0x43324f)},
          .atmosphere = {.skyTop = Rgb(0x3a2c7d),
                         .skyHorizon = Rgb(0xff9a68),
                         .skyBottom = Rgb(0xb5486b),
                         .ambientSky = {0.64f, 0.60f, 0.80f, 1},
                         .ambientGround = {0.80f, 0.54f, 0.50f, 1},
                         .fogStart = 10,
                         .fogEnd = 75},
          .sunColor = {1.3f, 1, 0.7f, 1},
          .sunAngles = {44, 58, 0},
          .cloud = Rgb(0xf7a9a4),
          .weather = ParticleSettings{.rate = 20,
                                      .spread = 40,
                                      .lifetime = {2, 4},
                                      .speed = {0.1f, 0.3f},
                                      .size = {0.02f, 0.04f},
                                      .colors = {Rgb(0xff9d35), Rgb(0xffcf45)},
                                      .additive = true},
          .tall = {"stack", "tank", "spire", "spire", "silo"},
          .tallPerSquareUnit = 0.3f,
          .medium = {"basalt", "basalt", "pipes", "drums", "lamp", "lamp", "lavaPool", "cog"},
          .small = {"embers", "embers", "ingots", "coal", "nut"},
          .horizon = "works"};
}

}  // namespace

const CourseTheme& ThemeOf(Setting setting) {
  // The order must be that of the setting values, since the value is the index: woods 0, cove 1,
  // snow 2, foundry 3. Being static, the array is built once, on the first call, and the
  // references returned stay valid afterwards.
  static const CourseTheme themes[] = {Woods(), Cove(), Snow(), Foundry()};
  // The index is not checked, so a new setting needs its theme added above in the same place.
  return themes[static_cast<size_t>(setting)];
}

}  // namespace pg
