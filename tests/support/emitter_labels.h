// The label bookkeeping the test assemblers share: bound labels, and the uses
// of labels not bound yet, patched when the label is bound. Each assembler
// keeps its own kinds of use and writes the patches itself.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// A use of a label at `at`: a 16-bit address, or a relative 8-bit offset.
struct LabelUse {
    uint16_t at;
    std::string target;
    bool relative;
};

// `Use` is any record with a `target` name.
template <class Address, class Use = LabelUse>
class EmitterLabels {
public:
    bool bound(const std::string& name) const { return labels_.count(name) != 0; }
    Address address_of(const std::string& name) const { return labels_.at(name); }
    // True when every label used has been bound.
    bool complete() const { return uses_.empty(); }
    const std::vector<Use>& pending() const { return uses_; }

    // Binds `name` to `address` and patches each pending use of it, in the
    // order they were made, with `patch(use, address)`.
    template <class Patch>
    void bind(const std::string& name, Address address, Patch&& patch) {
        labels_[name] = address;
        for (auto it = uses_.begin(); it != uses_.end();) {
            if (it->target != name) {
                ++it;
                continue;
            }
            patch(*it, address);
            it = uses_.erase(it);
        }
    }
    // The address of a bound label; otherwise `use` waits for the label and
    // nothing is given.
    std::optional<Address> find_or_defer(const std::string& target, const Use& use) {
        auto it = labels_.find(target);
        if (it != labels_.end()) return it->second;
        uses_.push_back(use);
        return std::nullopt;
    }

private:
    std::map<std::string, Address> labels_;
    std::vector<Use> uses_;
};

}  // namespace vt
