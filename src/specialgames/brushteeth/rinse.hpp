// The rule of rinsing: tilting the device swishes the water into a cheek, and nine swishes are enough.
#pragma once

namespace daybook::brushteeth {

enum class Direction { Center, Left, Right };

struct Rinse {
    static constexpr double kLeastAngle = 15;
    static constexpr int kSwishes = 9;

    /// Takes a reading. True when it puffs a cheek that was not puffed.
    constexpr bool tilt(double yGravity) {
        const double angle = yGravity * 90;
        const Direction direction = angle > kLeastAngle    ? Direction::Right
                                    : angle < -kLeastAngle ? Direction::Left
                                                           : Direction::Center;
        const bool isSwish = direction != Direction::Center && direction != pLastDirection;
        pLastDirection = direction;
        pMovementSum += isSwish ? 1 : 0;
        pNextSound = pNextSound == 1 ? 2 : 1;
        return isSwish;
    }

    constexpr bool isDone() const { return pMovementSum >= kSwishes; }

    Direction pLastDirection = Direction::Center;
    int pMovementSum = 0;
    /// 1 and 2 by turns, from the first reading on.
    int pNextSound = 0;
};

} // namespace daybook::brushteeth
