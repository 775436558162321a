#pragma once

namespace potluck {

// The kind of confirmation that a bundle of the shop needs.
enum class BundleType { PROMOTION, GEM, SINGULAR, SPECIALOFFER, SPECIALOFFERCOSMETIC };

}  // namespace potluck
