// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "QtText.h"
#include "canvas/QtCanvas.h"

namespace app {

namespace {

// A spot's right and bottom edges lie outside it, while a QRect built from two corners includes
// both. Subtracting 1 keeps the size: left 10 and right 20 give a width of 10.
QRect SpotRect(const figures::FigureSpot& spot) {
    return {QPoint(spot.left, spot.top), QPoint(spot.right - 1, spot.bottom - 1)};
}

// One spot of a figure as a screen reader finds it: a text or, in a grid, a cell.
class SpotAccessible final : public QAccessibleInterface {
public:
    SpotAccessible(FigureView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override {
        return view_ && index_ < static_cast<int>(view_->DrawnSpots().size());
    }
    QObject* object() const override { return nullptr; }
    // The spot belongs to the native window of the view's top-level widget.
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) {
            return {};
        }
        return FromUtf8(Spot().name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Screen readers expect global coordinates, so the spot's local rectangle is moved by
    // mapToGlobal.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = SpotRect(Spot());
        return {view_->mapToGlobal(local.topLeft()), local.size()};
    }
    // A spot with a row of 0 or more is a grid cell; any other spot is plain text.
    QAccessible::Role role() const override {
        return isValid() && Spot().row >= 0 ? QAccessible::Cell : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = view_->focusPolicy() != Qt::NoFocus;
        // Only the current spot is focused, and only while the view itself holds the keyboard
        // focus.
        state.focused = view_->hasFocus() && view_->CurrentSpot() == index_;
        state.readOnly = true;
        return state;
    }

private:
    // Call only after isValid has returned true.
    const figures::FigureSpot& Spot() const {
        return view_->DrawnSpots()[static_cast<std::size_t>(index_)];
    }

    QPointer<FigureView> view_;
    int index_;
};

// The figure itself: a picture whose children are its spots.
class FigureAccessible final : public QAccessibleWidget {
public:
    explicit FigureAccessible(FigureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    // Spots() draws the figure first if it is out of date. So a screen reader counting children
    // can trigger a redraw, which may replace the spot interfaces.
    int childCount() const override { return static_cast<int>(View()->Spots().size()); }
    QAccessibleInterface* child(int index) const override { return View()->SpotInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return View()->IndexOfSpotInterface(child);
    }
    // x and y are screen coordinates and are mapped into the view before the hit test.
    QAccessibleInterface* childAt(int x, int y) const override {
        FigureView* view = View();
        const int index = view->SpotAt(view->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : view->SpotInterface(index);
    }
    QAccessibleInterface* focusChild() const override {
        FigureView* view = View();
        return view->hasFocus() && view->CurrentSpot() >= 0
                   ? view->SpotInterface(view->CurrentSpot())
                   : nullptr;
    }

private:
    FigureView* View() const { return static_cast<FigureView*>(widget()); }
};

// Qt calls every installed factory for each object it needs an interface for. Returning null for
// other classes lets Qt keep looking.
QAccessibleInterface* FigureAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("app::FigureView") && object && object->isWidgetType()) {
        return new FigureAccessible(static_cast<FigureView*>(object));
    }
    return nullptr;
}

} // namespace

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
    // The static local runs its lambda only once, so the factory is installed the first time any
    // FigureView is built and never twice.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(FigureAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    // The picture covers the whole widget, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

FigureView::~FigureView() {
    // The spot interfaces are registered with Qt's accessibility registry, which would keep them
    // after the view is gone, so they are deleted here.
    ForgetSpotInterfaces();
}

// A new figure makes the picture stale and drops every spot interface and the current spot. The
// view takes keyboard focus only while it has a figure. The ObjectReorder event tells screen
// readers that the children changed.
void FigureView::SetFigure(std::unique_ptr<figures::Figure> figure, diagrams::Color focusColor) {
    figure_ = std::move(figure);
    focusColor_ = focusColor;
    stale_ = true;
    ForgetSpotInterfaces();
    setAccessibleDescription(figure_ ? FromUtf8(figure_->Description()) : QString());
    current_ = -1;
    setFocusPolicy(figure_ ? Qt::StrongFocus : Qt::NoFocus);
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

QSize FigureView::sizeHint() const {
    // For example, a minimum of 400 × 200 gives a hint of 500 × 250.
    return figure_ ? QSize(figure_->MinimumWidth(), figure_->MinimumHeight()) * 5 / 4
                   : QSize(200, 100);
}

QSize FigureView::minimumSizeHint() const {
    return figure_ ? QSize(figure_->MinimumWidth(), figure_->MinimumHeight()) : QSize(50, 50);
}

const QImage& FigureView::Picture() {
    EnsureDrawn();
    return picture_;
}

const std::vector<figures::FigureSpot>& FigureView::Spots() {
    EnsureDrawn();
    return spots_;
}

// The figure is redrawn only when it is stale or the logical size or pixel ratio changed. The size
// is raised to at least 1 × 1, so a collapsed widget still gets an image.
void FigureView::EnsureDrawn() {
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    if (!stale_ && logical == drawnSize_ && ratio == drawnRatio_) {
        return;
    }
    const std::size_t spotsBefore = spots_.size();
    // The pixels live in a buffer kept from draw to draw: a window being resized would
    // otherwise have the system hand over and clear fresh pages for every step.
    const QSize device = (QSizeF(logical) * ratio).toSize();
    const auto bytesPerLine = static_cast<qsizetype>(device.width()) * 4;
    const auto bytes =
        static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(device.height());
    if (pixels_.size() < bytes) {
        pixels_.resize(bytes);
    }
    // The QImage paints straight into pixels_ without a copy of its own.
    picture_ =
        QImage(pixels_.data(), device.width(), device.height(), bytesPerLine, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    if (figure_) {
        // Drawn anew at each size and ratio: the canvas need not keep what it drew.
        QtCanvas canvas(picture_, QtCanvas::Keeping::Nothing);
        spots_ = figure_->Draw(canvas, logical.width(), logical.height());
        canvas.Finish();
    } else {
        picture_.fill(Qt::white);
        spots_.clear();
    }
    drawnSize_ = logical;
    drawnRatio_ = ratio;
    stale_ = false;
    ++drawCount_;
    // Interfaces are tied to spot indices. They survive a redraw that keeps the same number of
    // spots and are dropped when the number changes.
    if (spots_.size() != spotsBefore) {
        ForgetSpotInterfaces();
    }
}

// An id of 0 marks a spot whose interface was never made.
void FigureView::ForgetSpotInterfaces() {
    for (const unsigned id : spotInterfaces_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    spotInterfaces_.clear();
}

// Interfaces are made lazily. Spots() comes first, because a redraw may drop the old ones, and the
// id list then grows with zeros to the spot count.
QAccessibleInterface* FigureView::SpotInterface(int index) {
    const std::vector<figures::FigureSpot>& spots = Spots();
    if (index < 0 || index >= static_cast<int>(spots.size())) {
        return nullptr;
    }
    spotInterfaces_.resize(spots.size(), 0);
    unsigned& id = spotInterfaces_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new SpotAccessible(this, index));
    }
    return QAccessible::accessibleInterface(id);
}

// Only interfaces already made can be found; for any other interface the result is -1.
int FigureView::IndexOfSpotInterface(const QAccessibleInterface* child) const {
    for (std::size_t k = 0; k < spotInterfaces_.size(); ++k) {
        if (spotInterfaces_[k] != 0 &&
            QAccessible::accessibleInterface(spotInterfaces_[k]) == child) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// The search runs from the last spot to the first, so where spots overlap, the one listed later
// wins.
int FigureView::SpotAt(QPoint position) {
    const std::vector<figures::FigureSpot>& spots = Spots();
    for (std::size_t k = spots.size(); k-- > 0;) {
        if (SpotRect(spots[k]).contains(position)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// The index is clamped into range, so -1 or a value past the end selects the first or last spot.
// With no spots, nothing changes.
void FigureView::SetCurrentSpot(int index) {
    const int count = static_cast<int>(Spots().size());
    if (count == 0) {
        return;
    }
    index = std::clamp(index, 0, count - 1);
    current_ = index;
    update();
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

// A key press has no pointer position, so the tip is placed 4 pixels below the spot's bottom edge.
// The index must be valid.
void FigureView::ShowSpotTip(int index) {
    const figures::FigureSpot& spot = Spots()[static_cast<std::size_t>(index)];
    const QRect place = SpotRect(spot);
    QToolTip::showText(mapToGlobal(QPoint(place.left(), place.bottom() + 4)), FromUtf8(spot.name),
                       this, place);
}

bool FigureView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // SpotAt draws first if needed, so spots_ is up to date for the lookup that follows.
        const int index = SpotAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            const figures::FigureSpot& spot = spots_[static_cast<std::size_t>(index)];
            QToolTip::showText(help->globalPos(), FromUtf8(spot.name), this, SpotRect(spot));
        }
        return true;
    }
    // A focus change shows or hides the focus rectangle, so the view repaints.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
    }
    return QWidget::event(event);
}

void FigureView::paintEvent(QPaintEvent*) {
    EnsureDrawn();
    QPainter painter(this);
    painter.drawImage(QPointF(0.0, 0.0), picture_);
    if (hasFocus() && current_ >= 0 && current_ < static_cast<int>(spots_.size())) {
        const QRect place =
            SpotRect(spots_[static_cast<std::size_t>(current_)]).adjusted(-2, -2, 2, 2);
        painter.setPen(QPen(ToQColor(focusColor_), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(place.adjusted(0, 0, -1, -1));
    }
}

void FigureView::keyPressEvent(QKeyEvent* event) {
    const std::vector<figures::FigureSpot>& spots = Spots();
    // Without spots, keys go to QWidget, so focus handling still works.
    if (spots.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int count = static_cast<int>(spots.size());
    const int current = current_ < 0 ? 0 : current_;
    const figures::FigureSpot& here = spots[static_cast<std::size_t>(current)];
    int next = -1;
    // In a grid the arrows move by row and column; elsewhere they walk the spots in order.
    const auto cellAt = [&](int row, int column) {
        for (int k = 0; k < count; ++k) {
            const figures::FigureSpot& spot = spots[static_cast<std::size_t>(k)];
            if (spot.row == row && spot.column == column) {
                return k;
            }
        }
        return -1;
    };
    const bool inGrid = here.row >= 0;
    switch (event->key()) {
    case Qt::Key_Left:
        // Outside a grid, stepping past either end gives -1 or count, which the range check below
        // ignores.
        next = inGrid ? cellAt(here.row, here.column - 1) : current - 1;
        break;
    case Qt::Key_Right:
        next = inGrid ? cellAt(here.row, here.column + 1) : current + 1;
        break;
    case Qt::Key_Up:
        next = inGrid ? cellAt(here.row - 1, here.column) : current - 1;
        break;
    case Qt::Key_Down:
        next = inGrid ? cellAt(here.row + 1, here.column) : current + 1;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    // Every other key, such as Tab, goes on to QWidget so the focus can leave the figure.
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // When no spot is current yet, any arrow key, Home or End selects spot 0. End, for instance,
    // does not jump to the last spot on the first press.
    if (current_ < 0) {
        next = 0; // the first key shows where the walk starts
    }
    if (next >= 0 && next < count) {
        SetCurrentSpot(next);
        ShowSpotTip(next);
    }
    event->accept();
}

void FigureView::mousePressEvent(QMouseEvent* event) {
    // A click makes the spot under the pointer current, and QWidget still handles the press.
    const int index = SpotAt(event->position().toPoint());
    if (index >= 0) {
        SetCurrentSpot(index);
    }
    QWidget::mousePressEvent(event);
}

} // namespace app
