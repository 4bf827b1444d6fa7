// SPDX-License-Identifier: MIT
// GLib's headers name struct members "signals", which Qt defines as a keyword: AT-SPI first.
#include "accessibletree.h"

#include <atspi/atspi.h>
#include <memory>

namespace brelloq::gui {

namespace {

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, GObjectUnref>;
using StateSet = std::unique_ptr<AtspiStateSet, GObjectUnref>;

// Takes a string that libatspi hands over, and its error if any.
QString taken(gchar *text, GError *error)
{
    if (error)
        g_error_free(error);
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

QString nameOf(AtspiAccessible *object)
{
    GError *error = nullptr;
    gchar *name = atspi_accessible_get_name(object, &error);
    return taken(name, error);
}

void collect(AtspiAccessible *object, int depth, QList<AccessibleNode> &nodes)
{
    GError *error = nullptr;
    gchar *role = atspi_accessible_get_role_name(object, &error);
    AccessibleNode node;
    node.role = taken(role, error);
    node.name = nameOf(object);
    node.depth = depth;
    const StateSet states(atspi_accessible_get_state_set(object));
    node.showing = states && atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
    node.checked = states && atspi_state_set_contains(states.get(), ATSPI_STATE_CHECKED);
    nodes.append(node);

    const gint children = atspi_accessible_get_child_count(object, nullptr);
    for (gint n = 0; n < children; ++n) {
        if (const Accessible child{atspi_accessible_get_child_at_index(object, n, nullptr)})
            collect(child.get(), depth + 1, nodes);
    }
}

} // namespace

QList<AccessibleNode> accessibleObjects(const QString &applicationName)
{
    // 0 the first time, 1 when already connected; anything else is a failure.
    if (atspi_init() > 1)
        return {};
    const Accessible desktop(atspi_get_desktop(0));
    if (!desktop)
        return {};
    QList<AccessibleNode> nodes;
    const gint applications = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (gint n = 0; n < applications; ++n) {
        const Accessible application(
            atspi_accessible_get_child_at_index(desktop.get(), n, nullptr));
        if (!application || nameOf(application.get()) != applicationName)
            continue;
        // Nothing from an earlier reading: every property is asked of the program again.
        atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
        collect(application.get(), 0, nodes);
        break;
    }
    return nodes;
}

} // namespace brelloq::gui
