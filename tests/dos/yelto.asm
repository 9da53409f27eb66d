; Stand-in for the DOS editor. Writes to YELTO.OUT in the current folder the command tail it
; was given and the current folder, then opens each name of the tail as a map: reads it (up
; to 4 KB), saves it anew the way an editor saves (create over the old file, write, close),
; with the line "SAVED" in front of what it read, and records the name with OK, or NO when
; any step failed. Assembled as a flat .COM image; DOS runs it under any name, so tests place
; it as YELTO.EXE.
        org 100h

BUFSIZE equ 4096

start:
        cld
        xor ch, ch              ; keep the tail: the PSP's copy is the default DTA
        mov cl, [80h]
        mov [taillen], cl
        mov si, 81h
        mov di, tail
        rep movsb

        mov ah, 19h             ; current drive, 0 = A:
        int 21h
        add al, 'A'
        mov [drive], al

        mov ah, 47h             ; current folder of the current drive, without "X:\"
        xor dl, dl
        mov si, folder
        int 21h

        mov ah, 3Ch             ; create the result file
        xor cx, cx
        mov dx, outname
        int 21h
        jc fail
        mov [outhandle], ax

        mov dx, tailtag
        mov cx, tailtag_len
        call record
        xor ch, ch
        mov cl, [taillen]
        mov dx, tail
        call record
        call newline

        mov dx, dirtag
        mov cx, dirtag_len
        call record
        mov dx, drive
        mov cx, 3
        call record
        mov si, folder
        call length
        mov dx, folder
        call record
        call newline

        mov si, tail            ; each blank-separated word of the tail is a map
        xor ch, ch
        mov cl, [taillen]
        mov bp, cx              ; BP: tail characters left
nextword:
        or bp, bp
        jz done
        lodsb
        dec bp
        cmp al, ' '
        je nextword
        cmp al, 9
        je nextword
        mov di, name
        stosb
copyword:
        or bp, bp
        jz endword
        mov al, [si]
        cmp al, ' '
        je endword
        cmp al, 9
        je endword
        movsb
        dec bp
        jmp copyword
endword:
        mov byte [di], 0
        push si
        push bp
        call savemap
        pop bp
        pop si
        jmp nextword

done:
        mov bx, [outhandle]
        mov ah, 3Eh             ; close
        int 21h
        mov ax, 4C00h
        int 21h
fail:
        mov ax, 4C01h
        int 21h

; Reads the map named at `name`, saves it anew and records OK or NO with its name.
savemap:
        mov ax, 3D00h           ; open for reading
        mov dx, name
        int 21h
        jc .no
        mov bx, ax
        mov ah, 3Fh             ; read
        mov cx, BUFSIZE
        mov dx, buffer
        int 21h
        pushf
        mov [readlen], ax
        mov ah, 3Eh
        int 21h
        popf
        jc .no

        mov ah, 3Ch             ; create over the old file
        xor cx, cx
        mov dx, name
        int 21h
        jc .no
        mov bx, ax
        mov ah, 40h
        mov cx, savedtag_len
        mov dx, savedtag
        int 21h
        jc .closeno
        mov ah, 40h
        mov cx, [readlen]
        mov dx, buffer
        int 21h
        jc .closeno
        cmp ax, [readlen]
        jne .closeno
        mov ah, 3Eh
        int 21h
        jc .no
        mov dx, oktag
        jmp .tell
.closeno:
        mov ah, 3Eh
        int 21h
.no:
        mov dx, notag
.tell:
        mov cx, 3
        call record
        mov si, name
        call length
        mov dx, name
        call record
        jmp newline

; CX: the length of the NUL-ended text at SI.
length:
        xor cx, cx
.count: cmp byte [si], 0
        je .done
        inc si
        inc cx
        jmp .count
.done:  ret

newline:
        mov dx, crlf
        mov cx, 2
; DS:DX, CX bytes to the result file.
record:
        jcxz .done
        mov bx, [outhandle]
        mov ah, 40h
        int 21h
.done:  ret

outname db 'YELTO.OUT', 0
tailtag db 'TAIL='
tailtag_len equ $ - tailtag
dirtag  db 'DIR='
dirtag_len equ $ - dirtag
savedtag db 'SAVED', 13, 10
savedtag_len equ $ - savedtag
oktag   db 'OK '
notag   db 'NO '
crlf    db 13, 10
drive   db '?:\'
folder  times 65 db 0
outhandle dw 0
readlen dw 0
taillen db 0
tail    times 128 db 0
name    times 130 db 0
buffer  times BUFSIZE db 0
