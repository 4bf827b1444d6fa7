// SPDX-License-Identifier: MIT
#include "worksteps.h"

namespace picturedraw {

namespace {

// Turns a step list and a contact marking into the ordered instructions for connecting a phone.
// Sentences that several lists share come from small functions, so their wording stays the same in
// each list. workSteps picks the sequence, and the two contact functions fit the connecting step
// and its undoing to the marking. The order of a returned list is the order of work: the contact
// is made before the battery goes in and the search starts, and undone after the phone is found.
QString takeApart()
{
    return QStringLiteral("Take the phone apart and lift out the board.");
}
QString ready()
{
    return QStringLiteral("The phone is ready for flashing and repair.");
}
QString search()
{
    return QStringLiteral("Press Search in the flashing tool.");
}
QString joinAB()
{
    return QStringLiteral("Join contact A to contact B.");
}
QString separateAB()
{
    return QStringLiteral("Separate contacts A and B again.");
}
QString twoModes()
{
    return QStringLiteral("The tool finds the phone in one of two modes: Flash or Boot.");
}

QString connectContact(Marking marking)
{
    switch (marking) {
    case Marking::GroundContact:
        return QStringLiteral("Connect the service contact to ground (GND).");
    case Marking::GroundPadPair:
        return QStringLiteral("Connect the two circled pads of the contact to ground (GND).");
    case Marking::ContactsAB:
        return joinAB();
    }
    // Reached only by a value outside the enumerators; the step would then be an empty string but
    // still take its place in the list.
    return {};
}

QString disconnectContact(Marking marking)
{
    // Both ground markings share one sentence; a marking added later would get it too unless it is
    // named here.
    return marking == Marking::ContactsAB ? separateAB()
                                          : QStringLiteral("Disconnect the contact from ground.");
}

} // namespace

QStringList workSteps(StepList list, Marking marking)
{
    switch (list) {
    case StepList::UsualThreeModes:
    case StepList::UsualFourModes: {
        const QString modes =
            list == StepList::UsualThreeModes
                ? QStringLiteral("The tool finds the phone in one of three modes: Flash, Boot "
                                 "or BP Pass-Through.")
                : QStringLiteral("The tool finds the phone in one of four modes: Flash, Boot, "
                                 "BP Pass-Through or AP Pass-Through.");
        return {takeApart(),
                QStringLiteral("Connect a plain USB data cable, not a repair cable."),
                connectContact(marking),
                QStringLiteral("Connect the battery."),
                search(),
                modes,
                disconnectContact(marking),
                ready()};
    }
    // The marking is not consulted in this list or the next: both join A to B whatever the caller
    // passes.
    case StepList::RepairCableAndButtons:
        return {takeApart(),
                QStringLiteral("Connect a repair USB cable with its pins 13 and 14 joined."),
                joinAB(),
                QStringLiteral("Connect the battery."),
                QStringLiteral("Press Button 1 and Button 2 together."),
                search(),
                twoModes(),
                separateAB(),
                ready()};
    case StepList::HeldButtons:
        return {takeApart(),
                QStringLiteral("Connect a USB cable."),
                joinAB(),
                QStringLiteral("Press and hold Button 1 and Button 2."),
                QStringLiteral("Insert the battery while holding both buttons."),
                QStringLiteral("Release both buttons for 1 second."),
                QStringLiteral("Press both buttons again and release them."),
                search(),
                twoModes(),
                separateAB(),
                ready()};
    }
    return {};
}

} // namespace picturedraw
