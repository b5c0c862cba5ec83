.pragma library

// Gives the children of `row` equal shares of its width, side by side `gap`
// apart (a negative gap overlaps neighbours), each as high as the row. The
// edges fall on whole units: a border at a fraction of a pixel is lost where a
// neighbour repaints. A look calls it whenever the row's children or size
// change, so that a child is placed as soon as it joins the row and can be
// tapped before a frame has been drawn.
function shareWidth(row, gap) {
    const items = row.children;
    const count = items.length;
    // n children of width w with n - 1 gaps fill the row: n w + (n - 1) gap = W.
    const shares = row.width - (count - 1) * gap;
    for (let i = 0; i < count; ++i) {
        const left = Math.round(i * shares / count);
        const right = Math.round((i + 1) * shares / count);
        items[i].x = left + i * gap;
        items[i].y = 0;
        items[i].width = right - left;
        items[i].height = row.height;
    }
}
