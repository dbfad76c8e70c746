#pragma once

namespace mrkuz {

// One visitor for std::visit out of several lambdas, one for each kind.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace mrkuz
