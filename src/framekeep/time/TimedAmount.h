#pragma once

#include <utility>

#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "framekeep/time/TimedData.h"

namespace Tumbo::inline Framekeep {

/// What the two amount records share: an amount of a kind T, paid out in step with a period.
template <class T>
class AmountOverTime : public TimedData {
public:
    /// Starts a new period now, with nothing given yet.
    void UpdateValues(int total, Ticks newExpiry) {
        amountTotal = total;
        amountAlreadyGiven = 0;
        SetExpire(newExpiry);
    }

    T amountType{};
    int amountTotal = 0;
    int amountAlreadyGiven = 0;

protected:
    AmountOverTime() = default;
    AmountOverTime(std::string name, Ticks expiry, T kind, int total, int given)
        : TimedData(std::move(name), expiry), amountType(kind), amountTotal(total), amountAlreadyGiven(given) {}

    int ShareAt(Ticks time) const { return RoundToInt(Progress(time) * static_cast<float>(amountTotal)); }
    /// Notes that `due` has been given in all, and answers how much of that is new.
    int Give(int due) { return due - std::exchange(amountAlreadyGiven, due); }

    void Write(Json& json) const override {
        TimedData::Write(json);
        json["amountType"] = amountType;
        json["amountTotal"] = amountTotal;
        json["amountAlreadyGiven"] = amountAlreadyGiven;
    }

    void Read(const Json& json) override {
        TimedData::Read(json);
        amountType = json.value("amountType", amountType);
        amountTotal = json.value("amountTotal", amountTotal);
        amountAlreadyGiven = json.value("amountAlreadyGiven", amountAlreadyGiven);
    }
};

/// Pays an amount out over one period.
template <class T>
class TimedAmount : public AmountOverTime<T> {
public:
    TimedAmount() = default;
    TimedAmount(std::string name, Ticks expiry, T kind, int total, std::string messageOnComplete, int given)
        : AmountOverTime<T>(std::move(name), expiry, kind, total, given),
          messageOnComplete(std::move(messageOnComplete)) {}

    using TimedData::Update;
    bool Update(int& amountEarned) { return Update(TimerHelper::Now(), amountEarned); }

    /// True once the period has expired.
    bool Update(Ticks time, int& amountEarned) {
        const bool expired = this->HasExpired(time);
        const int total = this->amountTotal;
        amountEarned = this->Give(expired ? total : std::max(0, std::min(this->ShareAt(time), total)));
        return expired;
    }

    std::string messageOnComplete;

protected:
    std::unique_ptr<TimedData> MakeEmpty() const override { return std::make_unique<TimedAmount>(); }

    void Write(Json& json) const override {
        AmountOverTime<T>::Write(json);
        json["messageOnComplete"] = messageOnComplete;
    }

    void Read(const Json& json) override {
        AmountOverTime<T>::Read(json);
        messageOnComplete = json.value("messageOnComplete", messageOnComplete);
    }
};

/// Pays an amount out for every period that passes, without end.
template <class T>
class PersistentAmount : public AmountOverTime<T> {
public:
    PersistentAmount() = default;
    PersistentAmount(std::string name, Ticks expiry, T kind, int total)
        : AmountOverTime<T>(std::move(name), expiry, kind, total, 0) {}

    using TimedData::Update;
    bool Update(int& amountEarned) { return Update(TimerHelper::Now(), amountEarned); }

    /// Always false: it never completes.
    bool Update(Ticks time, int& amountEarned) {
        const int wholePeriods = std::max(0, FloorToInt(this->Progress(time)));
        this->expires += wholePeriods * this->durationInTicks;
        amountEarned = this->Give(this->ShareAt(time)) + wholePeriods * this->amountTotal;
        return false;
    }

protected:
    std::unique_ptr<TimedData> MakeEmpty() const override { return std::make_unique<PersistentAmount>(); }
};

} // namespace Tumbo::inline Framekeep
