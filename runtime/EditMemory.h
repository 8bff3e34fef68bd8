#pragma once

class QLineEdit;
class QPlainTextEdit;

// Keeps the memory of a text box bounded however much is pasted into it and
// removed again. Qt's line edit keeps an undo step of some twenty bytes for
// every character an edit inserts or removes, in memory it never gives
// back, and a box of several lines keeps every removed text for undo. Here
// undo remembers the edits of a box up to a limit of characters: a longer
// paste, drop or removal goes in as one change without undo, and once the
// edits add up to more, undo starts afresh. The memory of a long text goes
// back to the system once the text is gone. No box limits the length of
// its text.
void boundEditMemory(QLineEdit& box);
void boundEditMemory(QPlainTextEdit& box);
