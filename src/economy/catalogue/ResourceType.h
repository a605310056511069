#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Table.h"

namespace scrap {

// Saves and the remote configuration hold these numbers.
NAMED_ENUM(ResourceType, Gold = 0, Arrow = 1, GlassBottles = 10, AluminiumCan = 20, Brick = 30, Battery = 40,
           BottleCap = 50, Nail = 60, CarWheel = 70, CarFuel = 80, CarPistron = 90, Apple = 100, Hubcaps = 110,
           Pizza = 120, Toilet = 130, Rope = 140, GoldPass = 150, Banana = 160, WaterBottle = 170, Shell = 180,
           PlasticBag = 190, Coffe = 200, IceCream = 210, Slippers = 220, Meat = 230, Human = 240, Linen = 250,
           Ware = 260, Fish = 270, Pearl = 280, Juice = 290, Glasses = 291, GreenKey = 300, RedKey = 310,
           YellowKey = 320, WogBoxes = 330, Glue = 340, Brochure = 350, SushiSticks = 360, Belts = 370, Candle = 380,
           Lantern = 390, Cheese = 400, Butter = 410, Roaches = 420, Pan = 430, ChinaHat = 450, SoySouce = 460,
           RegionCoin = 470);

/// An amount per resource, in the order in which the resources were first added.
using ResourceTable = Table<ResourceType, int>;

}  // namespace scrap
