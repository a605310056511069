#pragma once

#include "engine/core/Enum.h"

namespace scrap {

// Saves hold these numbers.
// clang-format off
NAMED_ENUM(TileKey,
    Loc_1_1 = 100, Loc_1_2, Loc_1_3, Loc_1_4, Loc_1_5, Loc_1_6, Loc_1_7, Loc_1_8,
    Loc_2_1 = 200, Loc_2_2, Loc_2_3, Loc_2_4, Loc_2_5, Loc_2_6, Loc_2_7,
    Loc_3_1 = 300, Loc_3_2, Loc_3_3, Loc_3_4, Loc_3_5, Loc_3_6, Loc_3_7, Loc_3_8, Loc_3_9, Loc_3_10, Loc_3_11, Loc_3_12,
    Loc_3_13, Loc_3_14, Loc_3_15, Loc_3_16, Loc_3_17, Loc_3_18, Loc_3_19, Loc_3_20, Loc_3_21, Loc_3_22, Loc_3_23,
    Loc_3_24, Loc_3_25, Loc_3_26, Loc_3_27, Loc_3_28, Loc_3_29, Loc_3_30, Loc_3_31, Loc_3_32, Loc_3_33, Loc_3_34,
    Loc_3_35, Loc_3_36, Loc_3_37, Loc_3_38, Loc_3_39, Loc_3_40, Loc_3_41, Loc_3_42, Loc_3_43, Loc_3_44, Loc_3_45,
    Loc_3_46, Loc_3_47, Loc_3_48, Loc_3_49, Loc_3_50, Loc_3_51, Loc_3_52, Loc_3_53, Loc_3_28_5,
    Loc_4_1 = 400, Loc_4_2, Loc_4_3, Loc_4_4, Loc_4_5, Loc_4_6, Loc_4_7, Loc_4_8, Loc_4_9, Loc_4_10, Loc_4_11, Loc_4_12,
    Loc_4_13, Loc_4_14, Loc_4_15, Loc_4_16, Loc_4_17, Loc_4_18, Loc_4_19, Loc_4_20, Loc_4_21, Loc_4_22, Loc_4_23,
    Loc_4_24, Loc_4_25, Loc_4_26, Loc_4_27, Loc_4_28, Loc_4_29, Loc_4_30, Loc_4_31, Loc_4_32, Loc_4_33, Loc_4_34,
    Loc_4_35, Loc_4_36, Loc_4_37, Loc_4_38, Loc_4_39, Loc_4_40, Loc_4_41, Loc_4_42,
    Loc_Hotel_1 = 500, Loc_Hotel_2, Loc_Hotel_3, Loc_Hotel_4, Loc_Hotel_5, Loc_Hotel_6, Loc_Hotel_7, Loc_Hotel_8,
    Loc_Hotel_9, Loc_Hotel_10, Loc_Hotel_11, Loc_Hotel_12, Loc_Hotel_13, Loc_Hotel_14, Loc_Hotel_15, Loc_Hotel_16,
    Loc_Hotel_17, Loc_Hotel_18, Loc_Hotel_19, Loc_Hotel_20, Loc_Hotel_21, Loc_Hotel_22, Loc_Hotel_23,
    Loc_Ship_1 = 523, Loc_Ship_2, Loc_Ship_3, Loc_Ship_4, Loc_Ship_5, Loc_Ship_6, Loc_Ship_7, Loc_Ship_8, Loc_Ship_9,
    Loc_Ship_10, Loc_Ship_11, Loc_Ship_12, Loc_Ship_13, Loc_Ship_14, Loc_Ship_15, Loc_Ship_16, Loc_Ship_17, Loc_Ship_18,
    Loc_Ship_19, Loc_Ship_20,
    Loc_Cave_1 = 600, Loc_Cave_2, Loc_Cave_3, Loc_Cave_4, Loc_Cave_5, Loc_Cave_6, Loc_Cave_7, Loc_Cave_8, Loc_Cave_9,
    Loc_Cave_10, Loc_Cave_11, Loc_Cave_12, Loc_Cave_13, Loc_Cave_14, Loc_Cave_15, Loc_Cave_16,
    Loc_5_1 = 700, Loc_5_2, Loc_5_3, Loc_5_4, Loc_5_5, Loc_5_6, Loc_5_7, Loc_5_8, Loc_5_9, Loc_5_10, Loc_5_11, Loc_5_12,
    Loc_5_13, Loc_5_14, Loc_5_15, Loc_5_16, Loc_5_17, Loc_5_18, Loc_5_19, Loc_5_20, Loc_5_21, Loc_5_22, Loc_5_23,
    Loc_5_24, Loc_5_25, Loc_5_26, Loc_5_27, Loc_5_28, Loc_5_29, Loc_5_30, Loc_5_31, Loc_5_32, Loc_5_33, Loc_5_34,
    Loc_5_35, Loc_5_36, Loc_5_37, Loc_5_38, Loc_5_39, Loc_5_40, Loc_5_41, Loc_5_42, Loc_5_43, Loc_5_44, Loc_5_45,
    Loc_5_46, Loc_5_47, Loc_5_48, Loc_5_49, Loc_5_50, Loc_5_51, Loc_5_52, Loc_5_53, Loc_5_54, Loc_5_55, Loc_5_56,
    Loc_5_57, Loc_5_58, Loc_5_59, Loc_5_60, Loc_5_61, Loc_5_62, Loc_5_63, Loc_5_64, Loc_5_65, Loc_5_66, Loc_5_67,
    Loc_Temple_1 = 800, Loc_Temple_2, Loc_Temple_3, Loc_Temple_4, Loc_Temple_5, Loc_Temple_6, Loc_Temple_7,
    Loc_Temple_8, Loc_Temple_9, Loc_Temple_10, Loc_Temple_11, Loc_Temple_12, Loc_Temple_13, Loc_Temple_14,
    Loc_Temple_15, Loc_Temple_16, Loc_Temple_17, Loc_Temple_18, Loc_Temple_19, Loc_Temple_20, Loc_Temple_21,
    Loc_Temple_22, Loc_Temple_23, Loc_Temple_24, Loc_Temple_25, Loc_Temple_26, Loc_Temple_27, Loc_Temple_28,
    Loc_Temple_29, Loc_Temple_30, Loc_Temple_31, Loc_Temple_32, Loc_Temple_33, Loc_Temple_34, Loc_Temple_35,
    Loc_Temple_36, Loc_Temple_37,
    Loc_Supermarket_1 = 900, Loc_Supermarket_2, Loc_Supermarket_3, Loc_Supermarket_4, Loc_Supermarket_5,
    Loc_Supermarket_6, Loc_Supermarket_7, Loc_Supermarket_8, Loc_Supermarket_9, Loc_Supermarket_10, Loc_Supermarket_11,
    Loc_Supermarket_12, Loc_Supermarket_13, Loc_Supermarket_14, Loc_Supermarket_15, Loc_Supermarket_16,
    Loc_Supermarket_17, Loc_Supermarket_18, Loc_Supermarket_19, Loc_Supermarket_20, Loc_Supermarket_21,
    Loc_Supermarket_22, Loc_Supermarket_23, Loc_Supermarket_24, Loc_Supermarket_25, Loc_Supermarket_26,
    Loc_Supermarket_27, Loc_Supermarket_28, Loc_Supermarket_29, Loc_Supermarket_30, Loc_Supermarket_31,
    Loc_Supermarket_32, Loc_Supermarket_33, Loc_Supermarket_34, Loc_Supermarket_35, Loc_Supermarket_36,
    Loc_Supermarket_37,
    Loc_Restaurant_1 = 1000, Loc_Restaurant_2, Loc_Restaurant_3, Loc_Restaurant_4, Loc_Restaurant_5, Loc_Restaurant_6,
    Loc_Restaurant_7, Loc_Restaurant_8, Loc_Restaurant_9, Loc_Restaurant_10, Loc_Restaurant_11, Loc_Restaurant_12,
    Loc_Restaurant_13, Loc_Restaurant_14, Loc_Restaurant_15, Loc_Restaurant_16, Loc_Restaurant_17, Loc_Restaurant_18,
    Loc_Restaurant_19, Loc_Restaurant_20, Loc_Restaurant_21, Loc_Restaurant_22, Loc_Restaurant_23, Loc_Restaurant_24,
    Loc_Restaurant_25, Loc_Restaurant_26, Loc_Restaurant_27, Loc_Restaurant_28, Loc_Restaurant_29, Loc_Restaurant_30,
    Loc_Restaurant_31, Loc_Restaurant_32, Loc_Restaurant_33,
    Loc_Base_1 = 100000);
// clang-format on

}  // namespace scrap
