#pragma once

// What a step of the operator's operation came to, returned by the rule that took it to the rule that asked: nothing
// refused it (the raw material is held or recorded, or the step stopped on a check that refuses nothing, such as
// the reception's own message or F5 off), or it was refused (the operator told, nothing of it recorded). No rule
// keeps it: the next step decides its own.
// (clang-format reads the attribute as a braced initialiser.)
// clang-format off
enum class [[nodiscard]] Desfecho { Aceito, Recusado };
// clang-format on
inline bool recusado(Desfecho d) {
    return d == Desfecho::Recusado;
}
