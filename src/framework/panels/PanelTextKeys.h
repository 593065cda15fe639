#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace pneumora {

// The keys of a document's text elements, for its localizer. A collection registers every text element
// with a non-empty text; an element registered before keeps its key as long as it still shows what the
// localizer last put there, so translated texts never become keys of their own and a panel collected
// on every appearance follows every language. Only code that changed the text gives a new key.
class PanelTextKeys {
public:
    struct Entry {
        QPointer<QQuickItem> TextElement;
        QString Key;
        QString Shown; // the text this collection last put on the element
    };

    // Collects the texts under root in tree order.
    void Collect(QQuickItem* root);
    // Forgets the elements but remembers their keys for the next collection.
    void Release();
    bool IsLoaded() const { return m_loaded; }
    bool Contains(const QQuickItem* textElement) const;

    // Shows text on every registered element, as the translation of its key gives it (null: keep).
    template <typename Translate> void Apply(const Translate& translate) {
        for (Entry& entry : m_entries) {
            if (entry.TextElement) {
                const QString text = translate(entry.Key);
                if (!text.isNull()) {
                    Show(entry, text);
                }
            }
        }
    }
    // Gives an element a new key and shows text for it; false when the element is not registered.
    bool SetKey(QQuickItem* textElement, const QString& key, const QString& text);

    QList<Entry> Entries() const { return m_entries; }

private:
    static void Show(Entry& entry, const QString& text);

    QList<Entry> m_entries;
    // Keys kept across releases, by element.
    QHash<const QQuickItem*, Entry> m_remembered;
    bool m_loaded = false;
};

} // namespace pneumora
